// The view's cursor choice: what a click would do at the mouse position.
#include "CTrumvaleView.h"

#include "Belot2Players.h"

void CTrumvaleView::UpdateCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(&point);
    HCURSOR cursor = ChooseCursor(point);
    m_main.CursorCurrent = cursor;
    ::SetCursor(cursor);
}

HCURSOR CTrumvaleView::ChooseCursor(POINT point) {
    HCURSOR cursor = m_main.CursorNormal;
    // Each card game adds its hand test here as it joins the view.
    Belot* belot = m_igra == "Belot2" ? b2 : nullptr;
    for (m_index = 1; belot && m_index <= 8; ++m_index) {
        const POINT at = belot->ClickXY[std::size_t(m_index)];
        const bool inside = at.x < point.x && point.x < at.x + belot->CardWidth && at.y < point.y &&
                            point.y < at.y + belot->CardHeight;
        if (belot->Faza <= 4 || belot->Karti[std::size_t(m_index)] == 0 || !inside) continue;
        const bool playable = m_igra == "Belot2" && b2->CanPlayCard(m_index);
        cursor = playable ? m_main.CursorPlay : belot->KoiENaRed != 1 ? m_main.CursorWait : m_main.CursorNo;
        break;
    }
    return cursor;
}
