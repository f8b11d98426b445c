// Blato: the end of a deal (its result and the score table), the end of a game after the
// fifteenth deal (history record, winner, New Game question) and a new game.
#include "Blato.h"

#include "BlatoDescription.h"
#include "MessageBox.h"
#include "ScoreHistory.h"

#include <ctime>

// Copies the names of seats 1 to 3 and this deal's three results into the result dialog, then
// shows it modally. Index 0 of Name and m_names is not used.
void Blato::InitRezDlg() {
    DlgRezultatBlato& d = m_dlgRezultatBlato;
    for (std::size_t seat = 1; seat <= 3; ++seat)
        d.m_names[seat] = Name[seat];
    d.m_result1 = DealResult[1];
    d.m_result2 = DealResult[2];
    d.m_result3 = DealResult[3];
    d.DoModal();
}

// A row counts only when its first column is above kEmpty. Seat s reads column s-1, so totals[0]
// stays 0. Example: rows (3,-1,-2) and (0,2,-2) give totals 3, 1 and -4.
std::array<int, 4> Blato::Totals() const {
    std::array<int, 4> totals{};
    const auto& history = m_dlgORezultat.m_history;
    for (std::size_t row = 0; row < std::size_t(DlgORezultat::kRows); ++row) {
        if (history[0][row] <= DlgORezultat::kEmpty) continue;
        for (std::size_t seat = 1; seat <= 3; ++seat)
            totals[seat] += history[seat - 1][row];
    }
    return totals;
}

// won is true when seat 1 has at least each other total, so a shared first place counts as a win.
// A sole leader is named first. If no seat leads alone and the three totals differ, exactly two
// seats share the top. Example: totals 4, 4, -8 give two(1,2) and won true.
CString Blato::WinnerMessage(const std::array<int, 4>& t, const std::array<CString, 11>& names, bool* won) {
    auto tr = [](const CString& text) { return LanguageText(text); };
    auto two = [&](int a, int b) {
        return tr("The game profit") + " " + tr(names[std::size_t(a)]) + " " + tr("and") + " " +
               tr(names[std::size_t(b)]);
    };
    *won = t[1] >= t[2] && t[1] >= t[3];
    if (t[1] > t[2] && t[1] > t[3]) return tr("The game profit2") + " " + tr(names[1]);
    if (t[2] > t[1] && t[2] > t[3]) return tr("The game profit2") + " " + tr(names[2]);
    if (t[3] > t[1] && t[3] > t[2]) return tr("The game profit2") + " " + tr(names[3]);
    if (t[1] == t[2] && t[2] == t[3]) return tr("The score is even");
    if (t[1] == t[2]) return two(1, 2);
    if (t[1] == t[3]) return two(1, 3);
    return two(2, 3);
}

// The deal's results go into the first row whose first column equals kEmpty, and only that row. If
// none of the 20 rows is empty, nothing is written.
void Blato::InitORezDlg(CWnd* view) {
    DlgORezultat& sheet = m_dlgORezultat;
    for (std::size_t row = 0; row < 20; ++row) {
        if (sheet.m_history[0][row] != DlgORezultat::kEmpty) continue;
        for (std::size_t seat = 1; seat <= 3; ++seat)
            sheet.m_history[seat - 1][row] = DealResult[seat];
        break;
    }
    // Totals are taken after the row is written, so they include this deal.
    const std::array<int, 4> totals = Totals();
    for (std::size_t seat = 1; seat <= 3; ++seat)
        sheet.m_names[seat] = Name[seat];
    sheet.m_brIgrachi = kSeats;
    sheet.m_total1 = totals[1];
    sheet.m_total2 = totals[2];
    sheet.m_total3 = totals[3];
    sheet.DoModal();

    // Any deal before deal kDeals just starts the next deal and redraws the counters.
    if (m_dealNo != kDeals) {
        InitGame(false);
        InvalidateCounters(view);
        return;
    }
    // The fifteenth deal ends the game.
    bool won = false;
    const CString message = WinnerMessage(totals, Name, &won);
    // The history record is stamped with the local time.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    score_history::Append(BlatoDescription::kGame.name,
                          score_history::Record(local, score_history::Players(Name[1], Name[2], Name[3]),
                                                score_history::Totals(totals[1], totals[2], totals[3]), won));
    if (won)
        ++sheet.m_won;
    else
        ++sheet.m_lost;
    AfxMessageBox(message, MB_OK);
    // On No the game stays at its last deal; on Yes it restarts from deal 0 with a clean sheet.
    if (AfxMessageBox(NewGameQuestion(), MB_YESNO) == IDYES) {
        InitNewGame();
        InvalidateCounters(view);
    }
}

// Deal number, every row of used contract options and the sheet history are cleared before
// InitGame deals, so the first deal starts from empty state.
void Blato::InitNewGame() {
    m_dealNo = 0;
    for (auto& row : m_usedOption)
        row.fill(0);
    m_dlgORezultat.ClearHistory();
    InitGame(false);
}
