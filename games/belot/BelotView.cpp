// Belot: what every Belote game answers the view: the cursor over the hand, Open Cards and
// the score sheet.
#include "Belot.h"

HCURSOR Belot::ChooseCursor(POINT point, const Main& shell) const {
    // Hand cards lie apart, so at most one of them is under the point.
    for (int slot = 1; slot <= 8; ++slot) {
        if (Faza < kPhasePlay || Karti[std::size_t(slot)] == 0 || !InsideCard(slot, point)) continue;
        return CardCursor(slot, shell);
    }
    return shell.CursorNormal;
}

void Belot::ToggleOpenCards(CWnd* view) {
    // Online, four-player hands stay closed.
    if (BrIgrachi == 4 && Online) return;
    FlipOpenCards(view, 9, 8 * BrIgrachi);
}

void Belot::ShowScoring() {
    for (int seat = 1; seat <= BrIgrachi && seat <= 4; ++seat)
        m_dlgORezultat.m_names[std::size_t(seat)] = Name[std::size_t(seat)];
    m_dlgORezultat.m_brIgrachi = BrIgrachi;
    m_dlgORezultat.DoModal();
}
