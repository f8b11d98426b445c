// What the platform's own sources share about its Qt-side objects.
#pragma once

#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

inline QString ToQ(const CString& s) {
    return QString(reinterpret_cast<const QChar*>(s.Text().data()), qsizetype(s.Text().size()));
}
inline CString FromQ(const QString& s) {
    return CString(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())));
}
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromQRgb(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

QFont ToQFont(const CFont& font);
const CFont& DefaultFont();

// A window's timer, kept from its first SetTimer to the window's end. Its QTimer keeps running
// across a kill followed by a set with the same period, so a restart only notes its time: a
// QTimer tick that comes before a full period since then is held back (the QTimer armed for
// the time left), and a killed timer's QTimer stops at its next tick, delivering nothing.
struct WindowTimer {
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<QTimer> timer;
    int period = 0;              // what the QTimer runs at once a tick got through
    Clock::time_point restarted; // the last set: no tick before a period since then
    bool running = false;        // set and not killed since
    bool armed = false;          // the QTimer runs (after a kill: until its next tick)
    bool held = false;           // the QTimer is armed for the time left, not for the period
    bool waiting = false;        // a tick's handler call is queued
    unsigned generation = 0;     // counts kills: a call queued before a kill is dropped
};

// What the program gives a dialog control while its dialog is set up for a showing (from putting
// it back as the template made it to just before it is shown): kept here, answered from here,
// and handed to the widget once at the end, only where it differs from what the widget has. A
// control enabled by the template and disabled again at every showing then never changes.
// Shared by every window object that stands for the same control.
struct KeptState {
    bool keeping = false; // the dialog is being set up
    bool enabled = true;  // the control's own state, whatever its dialog's
    bool hidden = false;  // hidden itself, whether or not its dialog is shown
    bool hasText = false; // the text is kept too (buttons, labels, group boxes, one-line edits)
    CString text;
    int limit = -1; // an edit's text is cut to this many characters
};

struct BitmapData {
    QImage image;
};

struct WindowImpl {
    CWnd* owner = nullptr;
    QPointer<QWidget> widget;
    QImage buffer; // views: what the screen shows
    QRegion dirty; // views: what OnDraw must paint again
    // views: how often the buffer was built (each costs a full picture)
    int bufferBuilds = 0;
    std::map<UINT, WindowTimer> timers;
    CString title;
    std::unique_ptr<MenuImpl> menu;
    // Controls show their text their own way (button label, edit contents, group title).
    std::function<void(const CString&)> setText;
    std::function<CString()> getText;
    // Dialog controls: their state while their dialog is set up.
    std::shared_ptr<KeptState> kept;
    KeptState* Keeping() const { return kept && kept->keeping ? kept.get() : nullptr; }

    // Paints the dirty part of the buffer through the owner's OnPaint.
    void PaintDirty();
    void EnsureBuffer(int width, int height);
};

struct MenuImpl {
    QWidget* widget = nullptr; // a QMenuBar or a QMenu
    std::map<QWidget*, std::unique_ptr<MenuImpl>> submenus;
    CMenu facade{this};

    QList<QAction*> Actions() const;
    // The entry by command id (searched through the submenus) or by position.
    QAction* Find(UINT item, UINT flags, MenuImpl** owner = nullptr);
    MenuImpl* Sub(QWidget* menu);
};

struct CDC::Impl {
    QImage* target = nullptr;  // a window's buffer, or the selected bitmap's picture
    bool memory = false;       // a memory context draws on its selected bitmap
    CBitmap* bitmap = nullptr; // selected bitmap of a memory context
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    QPoint position;
    std::optional<QRegion> clip;

    QImage* Surface() const;
};

namespace platform::detail {
// Binds a context to a window's buffer (clip: the part being repainted).
void AttachToBuffer(CDC& dc, QImage* buffer, const std::optional<QRegion>& clip);
// A dialog control's kept state handed to its widget where it differs, and kept no longer:
// at the end of its dialog's set-up, or before anything works on the widget itself.
void HandOverKept(WindowImpl& control);
// Key code of a Qt key event, 0 when the program has no code for it.
UINT VirtualKey(int qtKey, bool keypad);
// The widget that shows cursors set with SetCursor.
void SetCursorWidget(QWidget* widget);
// Where a window of `size` goes to be centred in `area` (what the screen leaves free). A window
// larger than the area starts at its top-left corner, so that its caption is on screen.
QPoint CentredTopLeft(const QRect& area, const QSize& size);
// The clock by which the settings file is looked at again (tests: a clock of their own;
// null: the steady clock).
using ProfileClock = std::function<std::chrono::steady_clock::time_point()>;
void SetProfileClock(ProfileClock clock);
// Tests: the network plug-in is looked for at `path` from the next socket or keyring call on
// (empty: in the plug-in folder again).
void SetNetworkModulePath(const std::string& path);
// A PNG picture from a file or from bytes, read as PNG only: Qt's reader otherwise offers the
// picture to every image plug-in first, loading each (and the libraries it needs) at the
// first picture read. A null image when it cannot be read.
QImage ReadPng(const QString& path);
QImage ReadPng(const unsigned char* data, qsizetype size);
} // namespace platform::detail
