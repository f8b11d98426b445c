/*
 * Asks how to start Blato, using a static template. Only Local Game and Exit are visible. Network
 * Game and Online Game are created hidden and disabled, and only Online Game gets a label.
 * m_choice starts as kLocal. Enter and the Local Game button choose kLocal through the ModeDialog
 * helpers, and Exit carries IDCANCEL.
 */
#include "IgraBlatoDlg.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    static const DialogTemplate t{
        "Blato",
        119,
        50,
        "MS Sans Serif",
        8,
        {
            {IgraBlatoDlg::kLocalGame, DialogControl::PushButton, 0, "Local Game", 7, 7, 105, 14},
            {IgraBlatoDlg::kExit, DialogControl::PushButton, 0, "Exit", 7, 30, 105, 14},
            {IgraBlatoDlg::kNetworkGame, DialogControl::PushButton, WS_HIDDEN | WS_DISABLED, "Network Game",
             7, 28, 105, 14},
            {IgraBlatoDlg::kOnlineGame, DialogControl::PushButton, WS_HIDDEN | WS_DISABLED, "Online Game", 7,
             23, 105, 14},
        },
    };
    return t;
}
} // namespace

IgraBlatoDlg::IgraBlatoDlg(CWnd* parent) : ModeDialog(Layout(), parent) {
    // m_choice holds kLocal before any button is pressed.
    m_choice = kLocal;
}

BOOL IgraBlatoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Sergeant Major (3-5-8)"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    return TRUE;
}

void IgraBlatoDlg::OnOK() {
    Choose(kLocal);
}

bool IgraBlatoDlg::OnCommand(UINT id) {
    // Because of the short circuit, an id that ChooseByButton does not take falls through to
    // CDialog::OnCommand. That is how Exit (IDCANCEL) reaches the base dialog.
    return ChooseByButton(id, kLocal, kNetwork, kOnline) || CDialog::OnCommand(id);
}
