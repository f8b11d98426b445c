/*
 * Shows the score history kept in the profile under the key m_gameKey, which the caller sets
 * before opening, together with its win and loss counts. score_history::Read turns the stored
 * string into list lines and totals. Delete empties the stored string.
 */
#include "DlgStatistika.h"

#include "Main.h"
#include "ScoreHistory.h"

namespace {
DialogTemplate StatisticsTemplate() {
    return {"Statistics",
            408,
            199,
            "MS Sans Serif",
            8,
            {
                {IDOK, DialogControl::DefPushButton, 0, "OK", 351, 7, 50, 14},
                {DlgStatistika::kDelete, DialogControl::PushButton, 0, "Delete", 351, 27, 50, 14},
                {DlgStatistika::kList, DialogControl::ListBox, WS_BORDER, "", 7, 7, 337, 180},
                {DlgStatistika::kWinsLabel, DialogControl::Static, 0, "Wins", 352, 48, 30, 8},
                {DlgStatistika::kWins, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 384, 49, 16, 12},
                {DlgStatistika::kLossesLabel, DialogControl::Static, 0, "Losses", 353, 62, 28, 8},
                {DlgStatistika::kLosses, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 384, 62, 16, 12},
            }};
}
} // namespace

DlgStatistika::DlgStatistika(CWnd* parent) : CDialog(StatisticsTemplate(), parent) {}

BOOL DlgStatistika::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Statistics"));
    SetDlgItemText(kWinsLabel, Main::LanguageText("Wins"));
    SetDlgItemText(kLossesLabel, Main::LanguageText("Losses"));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    SetDlgItemText(kDelete, Main::LanguageText("Delete"));
    // The read-only wins and losses edits get these counts through UpdateData(FALSE) below.
    auto summary = score_history::Read(platform::GetProfileString("Options", m_gameKey, CString()));
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    for (const CString& line : summary.lines)
        list->AddString(line);
    m_wins = summary.wins;
    m_losses = summary.losses;
    UpdateData(FALSE);
    return TRUE;
}

void DlgStatistika::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kWins, m_wins);
    DDX_Text(dx, kLosses, m_losses);
}

// Delete is handled here; every other command goes to the base dialog.
bool DlgStatistika::OnCommand(UINT id) {
    if (int(id) == kDelete) {
        OnDelete();
        return true;
    }
    return CDialog::OnCommand(id);
}

void DlgStatistika::OnDelete() {
    // Writing an empty string clears the history and its counts together; the dialog then closes
    // with IDOK, the same result as OK.
    platform::WriteProfileString("Options", m_gameKey, CString());
    EndDialog(IDOK);
}
