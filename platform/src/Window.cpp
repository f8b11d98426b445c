/*
 * Builds the window classes on Qt widgets, each CWnd holding a WindowImpl with its widget, a
 * back-buffer picture and a dirty region. Invalidation only grows the dirty region and schedules a
 * repaint. ViewWidget's paint then has OnPaint draw the dirty part into the buffer before copying
 * it to the screen, and it hands mouse and key input to the view. FrameWidget is the frame's main
 * window; it forwards keys to the active view and turns a close into DestroyWindow. When
 * WindowImpl::Keeping gives a state, text, visibility and enabling are recorded there instead of
 * on the widget. Timers are QTimers whose ticks reach OnTimer through the event queue.
 */
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CView.h"
#include "CWinApp.h"
#include "Internal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

// Periods below this run at it: what a "1 ms" timer really delivered on the desktop the
// games were designed for, and the card flight moves a fixed number of pixels per tick.
constexpr UINT kTimerFloorMs = 16;

namespace {
// Only the left and right buttons and Shift and Control are mapped; left with Shift gives
// MK_LBUTTON | MK_SHIFT.
UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// Truncates toward zero: 10.7 gives 10 and -0.5 gives 0.
CPoint ToPoint(const QPointF& p) {
    return CPoint(int(p.x()), int(p.y()));
}

// The view's widget: shows the back buffer and hands input to the view.
class ViewWidget : public QWidget {
  public:
    // Mouse tracking delivers moves with no button held, strong focus lets keys arrive, and the
    // opaque attribute skips erasing because the buffer covers the widget.
    ViewWidget(CWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        WindowImpl* w = m_owner->Impl();
        // Brings the buffer up to date first, so the copy below shows what OnPaint just drew.
        w->PaintDirty();
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), w->buffer, event->rect());
    }
    void mousePressEvent(QMouseEvent* e) override {
        platform::detail::SetCursorWidget(this);
        UINT flags = MouseFlags(e->buttons(), e->modifiers());
        // Only left and right presses reach the view; the flags are read after the press, so they
        // include the pressed button.
        if (e->button() == Qt::LeftButton)
            m_owner->OnLButtonDown(flags, ToPoint(e->position()));
        else if (e->button() == Qt::RightButton)
            m_owner->OnRButtonDown(flags, ToPoint(e->position()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Only the left release is forwarded; its flags no longer include the released button.
        if (e->button() == Qt::LeftButton)
            m_owner->OnLButtonUp(MouseFlags(e->buttons(), e->modifiers()), ToPoint(e->position()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            m_owner->OnLButtonDblClk(MouseFlags(e->buttons(), e->modifiers()), ToPoint(e->position()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        platform::detail::SetCursorWidget(this);
        // With OnSetCursor's default FALSE the widget drops its own cursor and shows its parent's.
        if (!m_owner->OnSetCursor(m_owner, 1, 0x200)) unsetCursor();
        m_owner->OnMouseMove(MouseFlags(e->buttons(), e->modifiers()), ToPoint(e->position()));
    }
    void enterEvent(QEnterEvent*) override {
        platform::detail::SetCursorWidget(this);
        if (!m_owner->OnSetCursor(m_owner, 1, 0x200)) unsetCursor();
    }
    void keyPressEvent(QKeyEvent* e) override {
        UINT key = platform::detail::VirtualKey(e->key(), e->modifiers() & Qt::KeypadModifier);
        // Keys that VirtualKey maps to 0 go to QWidget's own handling instead of the view.
        if (key)
            m_owner->OnKeyDown(key, 1, e->isAutoRepeat() ? 0x4000 : 0);
        else
            QWidget::keyPressEvent(e);
    }
    // Returning false keeps Tab from moving focus, so keyPressEvent receives it and maps it to
    // VK_TAB.
    bool focusNextPrevChild(bool) override { return false; } // Tab reaches the view as a key

  private:
    CWnd* m_owner;
};

// The frame's window; closing it destroys the view first, as the program expects.
class FrameWidget : public QMainWindow {
  public:
    explicit FrameWidget(CFrameWnd* owner) : m_owner(owner) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        // DestroyWindow runs OnDestroy, which for a frame destroys its view before the frame;
        // accepting lets the close go ahead.
        m_owner->DestroyWindow();
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Keys that reach the frame instead of the view are still forwarded to the active view
        // when they map to a virtual key.
        if (CView* view = m_owner->GetActiveView()) {
            UINT key = platform::detail::VirtualKey(e->key(), e->modifiers() & Qt::KeypadModifier);
            if (key) {
                view->OnKeyDown(key, 1, e->isAutoRepeat() ? 0x4000 : 0);
                return;
            }
        }
        QMainWindow::keyPressEvent(e);
    }

  private:
    CFrameWnd* m_owner;
};

// A view's picture in memory of its own, which the first paint writes all over: in big
// pages where the system offers them (a fault per 2 MB instead of one per 4 KB), and left out
// of child processes, so that a library starting a helper program at start-up does not make
// every page of it fault once more at the first paint.
struct PictureMemory {
    // The start of the whole mapping, not of the aligned pixel data, because munmap needs it.
    void* start;
    std::size_t size;
};

QImage NewPicture(int width, int height) {
    // Four bytes per RGB32 pixel. For 800 by 600, a line is 3200 bytes, the picture 1,920,000
    // bytes and the mapping 4,017,152 bytes.
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    constexpr std::size_t kBigPage = std::size_t(2) << 20;
    // The extra 2 MB leaves room to move the pixels up to the next 2 MB boundary inside the
    // mapping.
    const std::size_t size = bytes + kBigPage;
    void* start = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // If the mapping fails, an ordinary QImage of the same size is used instead.
    if (start == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
    // Rounds up to a 2 MB boundary; a start 4096 bytes past a boundary moves up by 2 MB less 4096,
    // which the extra 2 MB covers.
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + kBigPage - 1) & ~(kBigPage - 1);
    auto* data = reinterpret_cast<uchar*>(first);
    ::madvise(data, bytes, MADV_HUGEPAGE);
    ::madvise(start, size, MADV_DONTFORK);
    // Handed to the QImage cleanup function, which runs when the image's data is released and
    // unmaps the full mapping.
    auto* memory = new PictureMemory{start, size};
    return QImage(
        data, width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* info) {
            auto* m = static_cast<PictureMemory*>(info);
            ::munmap(m->start, m->size);
            delete m;
        },
        memory);
}

// The first frame to finish LoadFrame; reset to null when that window is destroyed.
CWnd*& MainWindow() {
    static CWnd* main = nullptr;
    return main;
}
} // namespace

namespace platform::detail {
// For a 1920 by 1080 area and an 800 by 600 size, the result is (560, 240); a size larger than the
// area is placed at the area's top-left corner.
QPoint CentredTopLeft(const QRect& area, const QSize& size) {
    return QPoint(area.left() + std::max(0, (area.width() - size.width()) / 2),
                  area.top() + std::max(0, (area.height() - size.height()) / 2));
}

// F1 to F12 keep their order from VK_F1. Digits keep their character code unless they come from
// the keypad, so keypad 7 gives VK_NUMPAD0 + 7. Letters A to Z keep Qt's code, which is the
// capital letter's character code.
UINT VirtualKey(int key, bool keypad) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? VK_NUMPAD0 + UINT(key - Qt::Key_0) : UINT(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT(key);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter both give VK_RETURN.
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        // 0 means the key is not mapped, and callers then pass the event on.
        return 0;
    }
}
} // namespace platform::detail

// Does nothing at an unchanged size. Otherwise the old picture is copied into the top-left of a
// white one, cropped if the new one is smaller, and the whole buffer is marked dirty.
void WindowImpl::EnsureBuffer(int width, int height) {
    if (buffer.width() == width && buffer.height() == height) return;
    QImage fresh = NewPicture(width, height);
    fresh.fill(Qt::white);
    if (!buffer.isNull()) QPainter(&fresh).drawImage(0, 0, buffer);
    buffer = std::move(fresh);
    // Counts each rebuild of the buffer.
    ++bufferBuilds;
    dirty = QRegion(buffer.rect());
}

void WindowImpl::PaintDirty() {
    if (dirty.isEmpty() || buffer.isNull()) return;
    // Clips the dirty region to the buffer so that OnPaint never writes outside it.
    QRegion region = dirty & QRegion(buffer.rect());
    dirty = QRegion(); // painting may invalidate again
    CDC dc;
    // The DC draws straight into the buffer and is limited to the dirty region.
    platform::detail::AttachToBuffer(dc, &buffer, region);
    owner->OnPaint(&dc);
}

CWnd::CWnd() : m_impl(std::make_unique<WindowImpl>()) {
    // The back pointer lets PaintDirty and the widgets reach the window's handlers.
    m_impl->owner = this;
}

CWnd::~CWnd() {
    // Destroying the timers first also drops their queued OnTimer calls, since each timer is its
    // calls' context.
    m_impl->timers.clear();
    if (MainWindow() == this) MainWindow() = nullptr;
    // The widget goes with its window, so no event can reach a destroyed owner; a parent
    // forgets a deleted child by itself.
    delete m_impl->widget.data();
}

// The widget pointer serves as the handle; it is null before creation and after DestroyWindow.
const void* CWnd::GetSafeHwnd() const {
    return m_impl->widget ? m_impl->widget.data() : nullptr;
}

void CWnd::SetWindowText(const CString& text) {
    if (KeptState* kept = m_impl->Keeping(); kept && kept->hasText) {
        // With a limit of 5, "Hello world" is kept as "Hello"; a negative limit keeps the whole
        // text.
        kept->text = kept->limit >= 0 && text.GetLength() > kept->limit ? text.Left(kept->limit) : text;
        return;
    }
    // The title is kept even when a setText hook shows the text, so LoadFrame can apply a title
    // set before the frame exists.
    m_impl->title = text;
    if (m_impl->setText)
        m_impl->setText(text);
    else if (m_impl->widget)
        m_impl->widget->setWindowTitle(ToQ(text));
}

CString CWnd::GetWindowText() const {
    if (const KeptState* kept = m_impl->Keeping(); kept && kept->hasText) return kept->text;
    // Reads in the same order that SetWindowText writes: kept text, then the getText hook, then
    // the stored title.
    return m_impl->getText ? m_impl->getText() : m_impl->title;
}

void CWnd::Invalidate(BOOL) {
    // Before the buffer exists there is nothing to mark, so the call does nothing; the erase flag
    // is ignored.
    if (m_impl->buffer.isNull()) return;
    m_impl->dirty = QRegion(m_impl->buffer.rect());
    if (m_impl->widget) m_impl->widget->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
    if (!rect) return Invalidate(erase);
    if (m_impl->buffer.isNull()) return;
    // RECT's right and bottom are exclusive but QRect's corner form is inclusive, so {10, 20, 30,
    // 40} becomes a 20 by 20 square at (10, 20); normalized() fixes reversed corners.
    QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    m_impl->dirty += r.normalized();
    if (m_impl->widget) m_impl->widget->update(r);
}

void CWnd::UpdateWindow() {
    // Paints into the buffer now, and only when something was dirty asks the widget to show the
    // result.
    bool had = !m_impl->dirty.isEmpty();
    m_impl->PaintDirty();
    if (had && m_impl->widget) m_impl->widget->update();
}

void CWnd::GetClientRect(RECT* rect) const {
    if (!rect) return;
    // After DestroyWindow, the buffer's size still answers.
    QSize size = m_impl->widget ? m_impl->widget->size() : m_impl->buffer.size();
    *rect = CRect(0, 0, size.width(), size.height());
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (!rect || !m_impl->widget) return;
    QRect g = m_impl->widget->frameGeometry();
    *rect = CRect(g.left(), g.top(), g.right() + 1, g.bottom() + 1);
}

void CWnd::ClientToScreen(POINT* point) const {
    if (!point || !m_impl->widget) return;
    QPoint p = m_impl->widget->mapToGlobal(QPoint(point->x, point->y));
    // Without a widget the point is left unchanged, here and in ScreenToClient.
    point->x = p.x(), point->y = p.y();
}

void CWnd::ScreenToClient(POINT* point) const {
    if (!point || !m_impl->widget) return;
    QPoint p = m_impl->widget->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x(), point->y = p.y();
}

BOOL CWnd::ShowWindow(int show) {
    if (!m_impl->widget) return FALSE;
    if (KeptState* kept = m_impl->Keeping()) {
        // While the state is kept, anything but minimizing only records the hidden flag;
        // minimizing first hands the kept state over to the widget.
        if (show != SW_MINIMIZE) {
            const BOOL was = IsWindowVisible();
            kept->hidden = show == SW_HIDE;
            return was;
        }
        platform::detail::HandOverKept(*m_impl);
    }
    BOOL was = m_impl->widget->isVisible();
    if (show == SW_HIDE)
        m_impl->widget->hide();
    else if (show == SW_MINIMIZE)
        m_impl->widget->showMinimized();
    else
        m_impl->widget->show();
    // Returns the visibility from before the call.
    return was;
}

// A control is seen as its dialog lets it be: visible only in a visible dialog, enabled only in
// an enabled one.
BOOL CWnd::IsWindowVisible() const {
    if (!m_impl->widget) return FALSE;
    if (const KeptState* kept = m_impl->Keeping()) {
        const QWidget* parent = m_impl->widget->parentWidget();
        // A kept control counts as visible only if it is not hidden and it has a visible parent.
        return !kept->hidden && parent && parent->isVisible();
    }
    return m_impl->widget->isVisible();
}

bool CWnd::IsWindowHidden() const {
    // Unlike IsWindowVisible, this reports only the window's own hidden flag, whatever its parent
    // shows; with no widget it reports hidden.
    if (const KeptState* kept = m_impl->Keeping(); kept && m_impl->widget) return kept->hidden;
    return !m_impl->widget || m_impl->widget->isHidden();
}

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_impl->widget) return FALSE;
    // The return value is whether the window was disabled before, as IsWindowEnabled sees it,
    // which counts a disabled parent.
    BOOL wasDisabled = !IsWindowEnabled();
    if (KeptState* kept = m_impl->Keeping())
        kept->enabled = enable;
    else
        m_impl->widget->setEnabled(enable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    if (!m_impl->widget) return FALSE;
    if (const KeptState* kept = m_impl->Keeping()) {
        const QWidget* parent = m_impl->widget->parentWidget();
        // Unlike visibility, a kept control with no parent at all still counts as enabled.
        return kept->enabled && (!parent || parent->isEnabled());
    }
    return m_impl->widget->isEnabled();
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    if (!m_impl->widget) return;
    // Moves and then resizes; the repaint flag is ignored.
    m_impl->widget->move(x, y);
    m_impl->widget->resize(width, height);
}

void CWnd::CenterWindow() {
    if (!m_impl->widget) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = m_impl->widget->frameGeometry();
    const QPoint topLeft = platform::detail::CentredTopLeft(screen->availableGeometry(), frame.size());
    // move() places the widget's own position, not its frame, so the offset between them is added
    // back. With frame top-left (100, 70), position (100, 100) and target (560, 240), the widget
    // moves to (560, 270).
    m_impl->widget->move(topLeft + m_impl->widget->pos() - frame.topLeft());
}

BOOL CWnd::DestroyWindow() {
    if (!m_impl->widget) return FALSE;
    // OnDestroy runs while the widget still exists, so a frame can still reach its view there.
    OnDestroy();
    m_impl->timers.clear();
    QWidget* widget = m_impl->widget.data();
    // Cleared before anything else, so a nested call returns FALSE and GetSafeHwnd gives null.
    m_impl->widget = nullptr;
    widget->hide();
    // Deletion waits for the event loop, so a widget that called this from its own closeEvent is
    // not deleted during that handler.
    widget->deleteLater();
    return TRUE;
}

void CWnd::SetFocus() {
    if (!m_impl->widget) return;
    platform::detail::HandOverKept(*m_impl); // a disabled widget takes no focus
    m_impl->widget->setFocus();
}

UINT CWnd::SetTimer(UINT id, UINT milliseconds, void*) {
    // Each id keeps one WindowTimer entry and one QTimer, made at the first SetTimer and reused
    // afterwards.
    WindowTimer& t = m_impl->timers[id];
    if (!t.timer) {
        t.timer = std::make_unique<QTimer>();
        t.timer->setTimerType(Qt::PreciseTimer);
        // The handler runs from the event queue, not inside the timer's own event, so that a
        // modal loop opened by the handler still gets this timer's next ticks; a tick that
        // finds the previous one still waiting is dropped. The timer is the queued call's
        // context: a window that goes takes its pending calls with it.
        WindowTimer* self = &t;
        QObject::connect(t.timer.get(), &QTimer::timeout, t.timer.get(), [this, id, self] {
            // KillTimer only clears running, so the first tick afterwards stops and disarms the
            // QTimer, and the next SetTimer starts it again.
            if (!self->running) { // killed since the QTimer was armed
                self->timer->stop();
                self->armed = self->held = false;
                return;
            }
            const auto left =
                self->restarted + std::chrono::milliseconds(self->period) - WindowTimer::Clock::now();
            // With a 100 ms period and a new SetTimer 60 ms into a cycle, the QTimer fires 40 ms
            // later and finds 60 ms left; it is started for 60 ms and held.
            if (left > WindowTimer::Clock::duration::zero()) { // restarted since: not yet
                self->timer->start(std::chrono::ceil<std::chrono::milliseconds>(left));
                self->held = true;
                return;
            }
            // A held timer ran one shortened interval to catch up, so it is started again at the
            // full period.
            if (self->held) {
                self->timer->start(self->period);
                self->held = false;
            }
            // Coalesces ticks, so at most one OnTimer call waits in the queue for each timer.
            if (self->waiting) return;
            self->waiting = true;
            QMetaObject::invokeMethod(
                self->timer.get(),
                [this, id, self, generation = self->generation] {
                    // KillTimer raises the generation, so a call queued before the kill is dropped
                    // even if the timer was set again since.
                    if (self->generation != generation) return; // killed since this tick
                    self->waiting = false;
                    OnTimer(id);
                },
                Qt::QueuedConnection);
        });
    }
    // A request of 1 ms runs at 16 ms, while 50 ms stays 50 ms.
    const int period = int(std::max(milliseconds, kTimerFloorMs));
    // Noted before a start, so that the QTimer's own period never ends before this one.
    t.restarted = WindowTimer::Clock::now();
    t.running = true;
    // A running QTimer at an unchanged period is left as it is; its tick handler uses restarted to
    // hold back an early tick.
    if (!t.armed || t.period != period) {
        t.period = period;
        t.timer->start(period);
        t.armed = true;
        t.held = false;
    }
    return id;
}

BOOL CWnd::KillTimer(UINT id) {
    auto it = m_impl->timers.find(id);
    // Gives FALSE for an unknown id or one already killed; the entry stays so that a later
    // SetTimer reuses its QTimer.
    if (it == m_impl->timers.end() || !it->second.running) return FALSE;
    // The QTimer stops at its next tick unless the timer is set again before.
    WindowTimer& t = it->second;
    t.running = false;
    t.waiting = false;
    ++t.generation;
    return TRUE;
}

bool CWnd::HasTimer(UINT id) const {
    auto it = m_impl->timers.find(id);
    return it != m_impl->timers.end() && it->second.running;
}

int CWnd::TimerPeriod(UINT id) const {
    auto it = m_impl->timers.find(id);
    // The period after the floor is applied, for example 16 for a 1 ms request; 0 for an unknown
    // or killed timer.
    return it == m_impl->timers.end() || !it->second.running ? 0 : it->second.period;
}

CMenu* CWnd::GetMenu() const {
    // Null unless LoadFrame found a menu template for the frame.
    return m_impl->menu ? &m_impl->menu->facade : nullptr;
}

void CWnd::DrawMenuBar() {
    if (m_impl->menu && m_impl->menu->widget) m_impl->menu->widget->update();
}

bool CWnd::OnCommand(UINT) {
    // false means the command is not handled here.
    return false;
}
bool CWnd::OnUpdateCommand(CCmdUI*) {
    return false;
}
int CWnd::OnCreate(CREATESTRUCT*) {
    // Any value but -1 lets CView::Create go on.
    return 0;
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    // FALSE makes the view widget drop its own cursor.
    return FALSE;
}

CWnd* AfxGetMainWnd() {
    // The first frame loaded, or null once it is destroyed.
    return MainWindow();
}

CView::CView() = default;
CView::~CView() = default;

BOOL CView::Create(CWnd* frame, int width, int height) {
    QWidget* parent = frame ? frame->Impl()->widget.data() : nullptr;
    auto* widget = new ViewWidget(this, parent);
    // The view keeps its fixed size, and its buffer is made at the same size, so painting never
    // needs to rescale.
    widget->setFixedSize(width, height);
    m_impl->widget = widget;
    m_impl->EnsureBuffer(width, height);
    m_parent = frame;
    // Inside a main window, the view fills the central area below the menu bar.
    if (auto* main = qobject_cast<QMainWindow*>(parent)) main->setCentralWidget(widget);
    platform::detail::SetCursorWidget(widget);
    CREATESTRUCT cs{0, 0, 0, width, height};
    // When OnCreate gives -1, Create returns FALSE and the view takes no focus.
    if (OnCreate(&cs) == -1) return FALSE;
    widget->setFocus();
    return TRUE;
}

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// Overrides may change the style or return FALSE, which stops LoadFrame before any widget exists.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | FWS_ADDTOTITLE;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return FALSE;
    m_style = cs.style;
    auto* widget = new FrameWidget(this);
    // CustomizeWindowHint makes the window show only the buttons added below; WS_THICKFRAME is not
    // mapped here but decides resizing in SetClientSize.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (m_style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (m_style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (m_style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    widget->setWindowFlags(flags);
    m_impl->widget = widget;
    // A frame with no template for the id gets no menu, and GetMenu then gives null.
    if (const MenuTemplate* menu = FindMenuTemplate(resourceId)) {
        m_impl->menu = std::make_unique<MenuImpl>();
        m_impl->menu->widget = widget->menuBar();
        extern void BuildMenuBar(CFrameWnd * frame, MenuImpl * bar, const MenuTemplate& menu);
        BuildMenuBar(this, m_impl->menu.get(), *menu);
    }
    // Applies a title set before the frame's widget existed.
    if (!m_impl->title.IsEmpty()) widget->setWindowTitle(ToQ(m_impl->title));
    // Only the first frame loaded becomes the main window.
    if (!MainWindow()) MainWindow() = this;
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* view) {
    m_view = view;
    // With the view as focus proxy, focusing the frame puts keyboard focus in the view.
    if (view && view->Impl()->widget && m_impl->widget) m_impl->widget->setFocusProxy(view->Impl()->widget);
}

void CFrameWnd::SetClientSize(int width, int height) {
    auto* frame = qobject_cast<QMainWindow*>(m_impl->widget.data());
    if (!frame) return;
    // The view's widget and its buffer are resized together before the frame is sized around them.
    if (m_view && m_view->Impl()->widget) {
        m_view->Impl()->widget->setFixedSize(width, height);
        m_view->Impl()->EnsureBuffer(width, height);
    }
    frame->adjustSize();
    // The frame height adds the menu bar's hinted height: a 640 by 480 client with a 24-pixel bar
    // gives 640 by 504.
    int menuHeight = frame->menuBar() ? frame->menuBar()->sizeHint().height() : 0;
    QSize size(width, height + menuHeight);
    if (m_style & WS_THICKFRAME) {
        // Earlier fixed limits are lifted, so the user can still resize a frame with a sizing
        // border.
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->resize(size);
    } else {
        frame->setFixedSize(size); // no sizing border: the user cannot resize
    }
}

bool CFrameWnd::OnCommand(UINT id) {
    // Without a view, the command counts as not handled.
    return m_view && m_view->OnCommand(id);
}

void CFrameWnd::OnDestroy() {
    // The view goes before the frame's own teardown.
    if (m_view) m_view->DestroyWindow();
    CWnd::OnDestroy();
}

bool CFrameWnd::OnUpdateCommand(CCmdUI* ui) {
    // Without a view, the update counts as not handled.
    return m_view && m_view->OnUpdateCommand(ui);
}
