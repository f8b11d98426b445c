// The score sheet of a match (Belote, Sergeant Major). It holds the match's score history:
// one row per deal, one column per player (per side with four players); -10 marks an empty
// cell. The owner stores the cells, counters, player count and names, then shows it; the
// totals are the column sums, recomputed at every opening.
#pragma once

#include "Platform.h"

#include <array>

class DlgORezultat : public CDialog {
  public:
    explicit DlgORezultat(CWnd* parent = nullptr);

    static constexpr int kColumns = 3;
    static constexpr int kRows = 30;
    static constexpr int kEmpty = -10;

    enum Control {
        kList = 1045,
        kWonLabel = 1092,
        kWon = 1025,
        kLostLabel = 1093,
        kLost = 1026,
        kScoringLabel = 1094,
        kTotal1 = 1021,
        kTotal2 = 1022,
        kDash3 = 1122,
        kTotal3 = 1023
    };

    // Every cell empty: the sheet shows no rows.
    void ClearHistory();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CListCtrl m_list;
    int m_total1 = 0, m_total2 = 0, m_total3 = 0;
    int m_won = 0, m_lost = 0;
    int m_brIgrachi = 0;
    std::array<CString, 5> m_names;
    std::array<std::array<int, kRows>, kColumns> m_history{};
};
