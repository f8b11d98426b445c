/*
 * Turns cursor resource ids into Qt cursors and applies them to the registered widget or to a
 * window's widget. LoadCursorResource builds each id's cursor once, from a picture and hot spot
 * listed in the data folder or else from a standard Qt shape. The pointer it returns stays valid
 * for the rest of the run, since its static map is never emptied. SetCursor remembers the last
 * cursor set even while no widget is registered.
 */
#include "Cursor.h"

#include "Internal.h"
#include "Paths.h"

#include <QCursor>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>

struct CursorHandle {
    QCursor cursor;
};

namespace {
QPointer<QWidget>& CursorWidget() {
    static QPointer<QWidget> widget;
    return widget;
}
HCURSOR& CurrentCursor() {
    static HCURSOR current = nullptr;
    return current;
}

Qt::CursorShape ShapeFor(UINT id) {
    switch (id) {
    case 313:
        return Qt::PointingHandCursor; // a card that may be played
    case 228:
        return Qt::ForbiddenCursor; // a card that may not be played
    case 231:
        return Qt::WaitCursor; // another player is on turn
    case 312:
        return Qt::ClosedHandCursor; // dragging a checker
    case IDC_HAND:
        return Qt::PointingHandCursor; // over a link
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace

namespace platform::detail {
void SetCursorWidget(QWidget* widget) {
    CursorWidget() = widget;
}
} // namespace platform::detail

namespace {
// The program's own cursor pictures, share/trumvale/cursors/<id>.png with their hot spots.
QCursor OwnCursor(UINT id) {
    QString dir = ToQ(platform::DataPath("cursors"));
    QFile table(dir + "/hotspots.txt");
    if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&table);
        while (!in.atEnd()) {
            UINT cursorId = 0;
            int x = 0, y = 0;
            in >> cursorId >> x >> y;
            // A line that cannot be read as an id and two numbers ends the scan, and the id falls
            // back to a standard shape.
            if (in.status() != QTextStream::Ok) break;
            if (cursorId != id) continue;
            const QImage picture = platform::detail::ReadPng(dir + "/" + QString::number(id) + ".png");
            // A missing or unreadable picture skips this line and the scan goes on.
            if (!picture.isNull()) return QCursor(QPixmap::fromImage(picture), x, y);
        }
    }
    return QCursor(ShapeFor(id));
}
} // namespace

HCURSOR LoadCursorResource(UINT id) {
    static std::map<UINT, std::unique_ptr<CursorHandle>> cursors;
    auto& slot = cursors[id];
    if (!slot) slot = std::make_unique<CursorHandle>(CursorHandle{OwnCursor(id)});
    return slot.get();
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = CurrentCursor();
    CurrentCursor() = cursor;
    // The previous handle is returned even when nothing is applied, because no widget is
    // registered or it has gone.
    if (cursor && CursorWidget()) CursorWidget()->setCursor(cursor->cursor);
    return previous;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    QPoint p = QCursor::pos();
    point->x = p.x(), point->y = p.y();
    return TRUE;
}

void CWnd::SetWindowCursor(HCURSOR cursor) {
    if (cursor && m_impl->widget) m_impl->widget->setCursor(cursor->cursor);
}
