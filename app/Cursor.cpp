// The view's cursor choice: what a click would do at the mouse position.
#include "CTrumvaleView.h"

void CTrumvaleView::UpdateCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(&point);
    HCURSOR cursor = ChooseCursor(point);
    m_main.CursorCurrent = cursor;
    ::SetCursor(cursor);
}

HCURSOR CTrumvaleView::ChooseCursor(POINT point) {
    return m_game ? m_game->ChooseCursor(point, m_main) : m_main.CursorNormal;
}
