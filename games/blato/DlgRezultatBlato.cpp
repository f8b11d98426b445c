/*
 * Shows one Blato deal's result in a modal dialog built from a static template: three name labels
 * beside three read-only edit boxes, and an OK button. OnInitDialog sets the translated title, the
 * three names and the OK label. DoDataExchange binds m_result1..3 to the edit boxes by control id.
 * The dialog only displays values that its owner sets before DoModal.
 */
#include "DlgRezultatBlato.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // The results are shown in bordered fields that the player cannot edit.
    constexpr DWORD show = ES_READONLY | WS_BORDER;
    static const DialogTemplate t{
        "Scoring",
        117,
        84,
        "MS Sans Serif",
        8,
        {
            {DlgRezultatBlato::kName1, DialogControl::Static, 0, "", 7, 8, 62, 11},
            {DlgRezultatBlato::kName2, DialogControl::Static, 0, "", 7, 26, 55, 11},
            {DlgRezultatBlato::kName3, DialogControl::Static, 0, "", 7, 44, 62, 11},
            {DlgRezultatBlato::kResult1, DialogControl::Edit, show, "", 70, 7, 40, 12},
            {DlgRezultatBlato::kResult2, DialogControl::Edit, show, "", 70, 25, 40, 12},
            {DlgRezultatBlato::kResult3, DialogControl::Edit, show, "", 70, 43, 40, 12},
            {IDOK, DialogControl::DefPushButton, 0, "OK", 33, 63, 50, 14},
        },
    };
    return t;
}
} // namespace

DlgRezultatBlato::DlgRezultatBlato(CWnd* parent) : CDialog(Layout(), parent) {}

BOOL DlgRezultatBlato::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Scoring"));
    // Player names pass through LanguageText just like the fixed labels.
    SetDlgItemText(kName1, Main::LanguageText(m_names[1]));
    SetDlgItemText(kName2, Main::LanguageText(m_names[2]));
    SetDlgItemText(kName3, Main::LanguageText(m_names[3]));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    return TRUE;
}

void DlgRezultatBlato::DoDataExchange(CDataExchange* dx) {
    // The control ids are not in row order (kResult3 is 1021). Binding by name keeps result 3 in
    // the third row.
    DDX_Text(dx, kResult1, m_result1);
    DDX_Text(dx, kResult2, m_result2);
    DDX_Text(dx, kResult3, m_result3);
}
