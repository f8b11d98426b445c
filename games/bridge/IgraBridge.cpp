/*
 * Builds and runs the modal Bridge mode dialog from a template defined in code: Local, Network,
 * Online and Exit buttons. A click on Local or Online stores mode 1 or 3 in m_choice and closes
 * the dialog with OK.
 */
#include "IgraBridge.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // Sizes and positions are in dialog units; Network and Online start disabled.
    static const DialogTemplate t{
        "Bridge",
        119,
        90,
        "MS Sans Serif",
        8,
        {
            {IgraBridge::kLocalGame, DialogControl::PushButton, 0, "Local Game", 7, 7, 105, 14},
            {IgraBridge::kNetworkGame, DialogControl::PushButton, WS_DISABLED, "Network Game", 7, 28, 105,
             14},
            {IgraBridge::kOnlineGame, DialogControl::PushButton, WS_DISABLED, "Online Game", 7, 49, 105, 14},
            {IDCANCEL, DialogControl::PushButton, 0, "Exit", 7, 70, 105, 14},
        }};
    return t;
}
} // namespace

IgraBridge::IgraBridge(CWnd* parent) : ModeDialog(Layout(), parent) {}

BOOL IgraBridge::OnInitDialog() {
    // Captions are replaced with their translations only after the base init has created the
    // controls.
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Bridge"));
    SetDlgItemText(IDCANCEL, Main::LanguageText("Exit"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    return TRUE;
}

// Any other id, including Exit as IDCANCEL, goes to the base handler.
bool IgraBridge::OnCommand(UINT id) {
    switch (int(id)) {
    case kLocalGame:
        m_choice = kLocalMode;
        OnOK();
        return true;
    case kOnlineGame:
        m_choice = kOnlineMode;
        OnOK();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}
