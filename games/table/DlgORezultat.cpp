/*
 * Fills the score sheet when it opens. Before showing it, the owner sets the player count, names,
 * won and lost counters and history cells. OnInitDialog translates the labels and makes one list
 * column per player, or per side with four players. It then lists each non-empty cell under its
 * column and adds it to that column's total. The totals are zeroed first, so they come only from
 * the cells listed at this opening.
 */
#include "DlgORezultat.h"

#include "Main.h"

namespace {
DialogTemplate Layout() {
    // Read-only bordered edit boxes hold the counters and totals. The third total and its dash
    // start hidden and disabled.
    constexpr DWORD show = ES_READONLY | WS_BORDER;
    return {"Scoring",
            291,
            210,
            "MS Sans Serif",
            8,
            {
                {DlgORezultat::kList, DialogControl::ListView, WS_BORDER, "", 8, 9, 187, 180},
                {DlgORezultat::kWonLabel, DialogControl::Static, SS_RIGHT, "Won Games", 196, 17, 61, 10},
                {DlgORezultat::kWon, DialogControl::Edit, show, "", 261, 18, 23, 12},
                {DlgORezultat::kLostLabel, DialogControl::Static, SS_RIGHT, "Lost Games", 203, 34, 54, 10},
                {DlgORezultat::kLost, DialogControl::Edit, show, "", 261, 35, 23, 12},
                {DlgORezultat::kScoringLabel, DialogControl::Static, 0, "Scoring :", 17, 191, 39, 10},
                {DlgORezultat::kTotal1, DialogControl::Edit, show, "", 59, 192, 20, 12},
                {-1, DialogControl::Static, 0, "-", 83, 192, 9, 10},
                {DlgORezultat::kTotal2, DialogControl::Edit, show, "", 96, 192, 18, 12},
                {DlgORezultat::kDash3, DialogControl::Static, WS_HIDDEN | WS_DISABLED, "-", 116, 192, 9, 10},
                {DlgORezultat::kTotal3, DialogControl::Edit, show | WS_HIDDEN | WS_DISABLED, "", 133, 192, 20,
                 12},
                {IDOK, DialogControl::DefPushButton, 0, "OK", 242, 188, 42, 15},
            }};
}
} // namespace

DlgORezultat::DlgORezultat(CWnd* parent) : CDialog(Layout(), parent) {}

void DlgORezultat::ClearHistory() {
    // Every cell becomes kEmpty (-10), which OnInitDialog skips, so a cleared sheet lists no rows
    // and its totals are 0.
    for (auto& column : m_history)
        column.fill(kEmpty);
}

void DlgORezultat::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kList, m_list);
    DDX_Text(dx, kTotal1, m_total1);
    DDX_Text(dx, kTotal2, m_total2);
    DDX_Text(dx, kTotal3, m_total3);
    DDX_Text(dx, kWon, m_won);
    DDX_Text(dx, kLost, m_lost);
}

BOOL DlgORezultat::OnInitDialog() {
    CDialog::OnInitDialog();
    // Shown at every deal: the texts to look up are made once.
    static const CString kScoring("Scoring"), kWonGames("Won Games"), kLostGames("Lost Games"), kOk("OK"),
        kAnd("and");
    SetWindowText(Main::LanguageText(kScoring));
    SetDlgItemText(kWonLabel, Main::LanguageText(kWonGames));
    SetDlgItemText(kLostLabel, Main::LanguageText(kLostGames));
    SetDlgItemText(kScoringLabel, Main::LanguageText(kScoring) + " :");
    SetDlgItemText(IDOK, Main::LanguageText(kOk));
    UpdateData(TRUE);
    // The totals are summed again from the history below at every opening.
    m_total1 = m_total2 = m_total3 = 0;

    int columns = 0;
    switch (m_brIgrachi) {
    // Four players play as sides: column 0 is seats 1 and 3, column 1 is seats 2 and 4. Each
    // heading is the two names joined by the language's "and".
    case 4: {
        const CString und = " " + Main::LanguageText(kAnd) + " ";
        m_list.InsertColumn(0, m_names[1] + und + m_names[3], LVCFMT_LEFT, 140);
        m_list.InsertColumn(1, m_names[2] + und + m_names[4], LVCFMT_LEFT, 140);
        columns = 2;
        break;
    }
    // Three players need the third total and its dash, which the template keeps hidden and
    // disabled.
    case 3:
        for (int id : {int(kTotal3), int(kDash3)}) {
            GetDlgItem(id)->ShowWindow(SW_SHOW);
            GetDlgItem(id)->EnableWindow(TRUE);
        }
        for (int c = 0; c < 3; ++c)
            m_list.InsertColumn(c, m_names[std::size_t(c + 1)], LVCFMT_LEFT, 100);
        columns = 3;
        break;
    case 2:
        for (int c = 0; c < 2; ++c)
            m_list.InsertColumn(c, m_names[std::size_t(c + 1)], LVCFMT_LEFT, 100);
        columns = 2;
        break;
    // Any other player count gets no columns, so nothing is listed and every total stays 0.
    default:
        break;
    }
    int* totals[3] = {&m_total1, &m_total2, &m_total3};
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const int cell = m_history[std::size_t(c)][std::size_t(r)];
            // Any value below -9 counts as an empty cell; kEmpty is -10.
            if (cell < -9) continue;
            // Column 0 creates row r and the other columns fill that row. For three players with
            // row 0 = {5, 3, -2}, the list shows 5, 3 and -2, and the totals start at 5, 3 and -2
            // before the next rows add on.
            if (c == 0)
                m_list.InsertItem(r, IntToString(cell));
            else
                m_list.SetItemText(r, c, IntToString(cell));
            *totals[c] += cell;
        }
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    UpdateData(FALSE);
    return TRUE;
}
