/*
 * Shows a Schnapsen deal's result in a modal dialog built from an in-code template: both names,
 * deal points and game points in read-only fields, and a Details button. The caller fills the
 * members before showing it; OnInitDialog pushes them into the controls, and Details copies the
 * trick data into a second dialog and shows it.
 */
#include "DlgRezultatSantase.h"

#include "Main.h"
#include "SantaseDescription.h"

namespace {
const DialogTemplate& Layout() {
    // Read-only, centred and bordered, so the points can be seen but not edited.
    constexpr DWORD show = ES_READONLY | ES_CENTER | WS_BORDER;
    static const DialogTemplate t{
        "Scoring",
        129,
        94,
        "Arial Black",
        10,
        {
            {DlgRezultatSantase::kName1, DialogControl::Static, SS_CENTER, "", 7, 7, 51, 8},
            {DlgRezultatSantase::kName2, DialogControl::Static, SS_CENTER, "", 62, 7, 60, 8},
            {DlgRezultatSantase::kDealPoints1, DialogControl::Edit, show, "", 7, 24, 55, 12},
            {DlgRezultatSantase::kDealPoints2, DialogControl::Edit, show, "", 67, 24, 55, 12},
            {DlgRezultatSantase::kTotal, DialogControl::Static, SS_CENTER, "Total", 32, 40, 66, 8},
            {DlgRezultatSantase::kGamePoints1, DialogControl::Edit, show, "", 7, 55, 55, 12},
            {DlgRezultatSantase::kGamePoints2, DialogControl::Edit, show, "", 67, 55, 55, 12},
            {DlgRezultatSantase::kDetails, DialogControl::PushButton, 0, "Details", 7, 74, 37, 13},
            {IDOK, DialogControl::DefPushButton, 0, "OK", 85, 74, 37, 13},
        },
    };
    return t;
}
} // namespace

DlgRezultatSantase::DlgRezultatSantase(CWnd* parent) : CDialog(Layout(), parent) {}

BOOL DlgRezultatSantase::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Scoring"));
    SetDlgItemText(kDetails, Main::LanguageText("Details"));
    SetDlgItemText(kTotal, Main::LanguageText("Total"));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    // Runs after the base init so the controls exist; FALSE copies the members into them through
    // DoDataExchange.
    UpdateData(FALSE);
    return TRUE;
}

void DlgRezultatSantase::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kDealPoints1, m_dealPoints1);
    DDX_Text(dx, kDealPoints2, m_dealPoints2);
    DDX_Text(dx, kGamePoints1, m_gamePoints1);
    DDX_Text(dx, kGamePoints2, m_gamePoints2);
    DDX_Text(dx, kName1, m_name1);
    DDX_Text(dx, kName2, m_name2);
}

bool DlgRezultatSantase::OnCommand(UINT id) {
    // Every id but Details, OK included, goes to the base handler.
    if (int(id) != kDetails) return CDialog::OnCommand(id);
    OnDetails();
    return true;
}

void DlgRezultatSantase::OnDetails() {
    DlgDetails& details = m_details;
    details.SetGame(SantaseDescription::kGame);
    // m_details is a member reused on each showing, so both arrays are cleared first; index 0 is
    // never copied and stays 0.
    details.m_koiVzema.fill(0);
    details.m_izigraniKarti.fill(0);
    // Entries 1..12 of the trick takers and 1..24 of the played cards are copied.
    for (std::size_t t = 1; t < m_koiVzema.size(); ++t)
        details.m_koiVzema[t] = m_koiVzema[t];
    for (std::size_t n = 1; n < m_izigraniKarti.size(); ++n)
        details.m_izigraniKarti[n] = m_izigraniKarti[n];
    details.DoModal();
}
