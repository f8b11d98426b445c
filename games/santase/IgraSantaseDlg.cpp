/*
 * Builds the Schnapsen start dialog from a fixed template, translates its visible labels when it
 * opens, and turns button presses into a mode choice. The local, online and exit buttons are
 * shown. The network button stays hidden and disabled.
 */
#include "IgraSantaseDlg.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // Built on the first call, then handed out by reference for every dialog instance.
    static const DialogTemplate t{
        "Santase",
        119,
        68,
        "MS Sans Serif",
        8,
        {
            {IgraSantaseDlg::kLocalGame, DialogControl::PushButton, 0, "Local Game", 7, 7, 105, 14},
            {IgraSantaseDlg::kOnlineGame, DialogControl::PushButton, 0, "Online Game", 7, 27, 105, 14},
            {IgraSantaseDlg::kNetworkGame, DialogControl::PushButton, WS_HIDDEN | WS_DISABLED, "Network Game",
             7, 40, 105, 14},
            {IgraSantaseDlg::kExit, DialogControl::PushButton, 0, "Exit", 7, 47, 105, 14},
        },
    };
    return t;
}
} // namespace

IgraSantaseDlg::IgraSantaseDlg(CWnd* parent) : ModeDialog(Layout(), parent) {}

BOOL IgraSantaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The network button keeps its template text, because it is never shown.
    SetWindowText(Main::LanguageText("Schnapsen (66)"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    return TRUE;
}

bool IgraSantaseDlg::OnCommand(UINT id) {
    // ChooseByButton gets the first try with the local, network and online choice values; any id
    // it does not take goes to CDialog.
    return ChooseByButton(id, kLocal, kNetwork, kOnline) || CDialog::OnCommand(id);
}
