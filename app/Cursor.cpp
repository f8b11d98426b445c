// The view's cursor choice: what a click would do at the mouse position.
#include "CTrumvaleView.h"

void CTrumvaleView::UpdateCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(&point);
    HCURSOR cursor = m_main.CursorNormal;
    // Each card game adds its hand test here as it joins the view.
    m_main.CursorCurrent = cursor;
    ::SetCursor(cursor);
}
