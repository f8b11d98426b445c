// The score sheet of a Belote match. It holds the match's score history: one row per deal,
// one column per player (per side with four players); -10 marks an empty cell.
// Its controls and opening are added with the two-player game, which first shows it.
#pragma once

#include "Platform.h"

#include <array>

class DlgORezultat : public CDialog {
  public:
    explicit DlgORezultat(CWnd* parent = nullptr);

    static constexpr int kColumns = 3;
    static constexpr int kRows = 30;
    static constexpr int kEmpty = -10;

    // Every cell empty: the sheet shows no rows.
    void ClearHistory();

    int m_total1 = 0, m_total2 = 0, m_total3 = 0;
    int m_won = 0, m_lost = 0;
    int m_brIgrachi = 0;
    std::array<CString, 5> m_names;
    std::array<std::array<int, kRows>, kColumns> m_history{};
};
