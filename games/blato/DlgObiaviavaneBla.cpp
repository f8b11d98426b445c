/*
 * Shows the local dealer's contract choice as a modal dialog built from a fixed template: five
 * contract radio buttons in one group and a Pass button that shares the id IDOK. The caller fills
 * m_usedOption before showing it. OnInitDialog disables each used option. A click goes through
 * OnCommand to OnContract or OnPass, which set m_choice and end the dialog. Enter reaches OnOK and
 * so follows the same pass rule. OnPaint draws the suit symbols beside the options.
 */
#include "DlgObiaviavaneBla.h"

#include "DlgNaddavane.h"
#include "Main.h"

namespace {
// The template is built once, on the first call, and shared by every instance.
const DialogTemplate& Layout() {
    static const DialogTemplate t{
        "Bidding",
        80,
        106,
        "MS Sans Serif",
        10,
        {
            {-1, DialogControl::GroupBox, 0, "", 4, 1, 72, 100},
            {DlgObiaviavaneBla::kClub, DialogControl::RadioButton, WS_GROUP, "Club", 27, 9, 40, 10},
            {DlgObiaviavaneBla::kDiamond, DialogControl::RadioButton, 0, "Diamond", 27, 24, 47, 10},
            {DlgObiaviavaneBla::kHeart, DialogControl::RadioButton, 0, "Heart", 27, 39, 33, 10},
            {DlgObiaviavaneBla::kSpade, DialogControl::RadioButton, 0, "Spade", 27, 54, 42, 10},
            {DlgObiaviavaneBla::kNoTrump, DialogControl::RadioButton, 0, "No Trump", 27, 69, 42, 10},
            {DlgObiaviavaneBla::kPass, DialogControl::PushButton, 0, "Pass", 26, 84, 31, 12},
        },
        150,
        50,
    };
    return t;
}

// The texts follow the control ids kClub..kNoTrump, so control kClub + i gets text i.
const char* const kOptionTexts[5] = {"Club", "Diamond", "Heart", "Spade", "No Trump"};
} // namespace

DlgObiaviavaneBla::DlgObiaviavaneBla(CWnd* parent) : CDialog(Layout(), parent) {}

BOOL DlgObiaviavaneBla::OnInitDialog() {
    CDialog::OnInitDialog();
    // m_choice is reset so that no radio is marked when UpdateData(FALSE) runs below.
    m_choice = -1;
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(kClub + i, Main::LanguageText(kOptionTexts[i]));
    SetDlgItemText(kPass, Main::LanguageText("Pass"));
    if (m_usedOption[0]) GetDlgItem(kPass)->EnableWindow(FALSE);
    // Entry k controls button kClub + k - 1. For example, m_usedOption[3] disables kHeart.
    for (int k = 1; k <= 5; ++k)
        if (m_usedOption[std::size_t(k)]) GetDlgItem(kClub + k - 1)->EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void DlgObiaviavaneBla::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, kClub, m_choice);
}

bool DlgObiaviavaneBla::OnCommand(UINT id) {
    // Ids 1011..1015 become options 0..4. For example, kSpade (1014) becomes 3.
    if (id >= UINT(kClub) && id <= UINT(kNoTrump)) {
        OnContract(int(id) - kClub);
        return true;
    }
    // kPass equals IDOK, so it is caught here before the base class could close the dialog.
    if (id == UINT(kPass)) {
        OnPass();
        return true;
    }
    return CDialog::OnCommand(id);
}

void DlgObiaviavaneBla::OnOK() {
    OnPass();
}

void DlgObiaviavaneBla::OnPass() {
    if (m_usedOption[0]) return; // one pass a game, by button or by Enter
    m_choice = -1;
    EndDialog(IDOK);
}

void DlgObiaviavaneBla::OnContract(int option) {
    // A rejected option leaves the dialog open and m_choice unchanged.
    if (option < 0 || option > 4 || m_usedOption[std::size_t(option + 1)]) return;
    m_choice = option;
    EndDialog(IDOK);
}

void DlgObiaviavaneBla::OnPaint(CDC* dc) {
    DrawSymbols(dc);
    // After each repaint, the radio marks are set back to match m_choice.
    UpdateData(FALSE);
}

void DlgObiaviavaneBla::DrawSymbols(CDC* dc) {
    for (int i = 0; i < 5; ++i)
        DlgNaddavane::DrawSuitSymbol(dc, i, {33, 18 + 31 * i});
}
