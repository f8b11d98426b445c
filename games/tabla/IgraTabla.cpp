/*
 * Builds backgammon's mode-choice dialog from an in-code template and reports which mode the
 * player picked. OnInitDialog replaces the template captions with translated texts. OnCommand
 * sends the two mode buttons to handlers that store kLocalMode or kOnlineMode in m_choice and
 * close with OK. Any other id, Exit included, goes to the CDialog default handling.
 */
#include "IgraTabla.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // The template is built once, on the first call, and shared by every dialog instance.
    // Positions and sizes are in dialog units.
    static const DialogTemplate t{
        "Табла",
        118,
        71,
        "MS Sans Serif",
        8,
        {
            {IgraTabla::kLocalGame, DialogControl::PushButton, 0, "Single Player", 7, 7, 104, 14},
            {IgraTabla::kOnlineGame, DialogControl::PushButton, 0, "Online Game", 7, 29, 104, 14},
            {IgraTabla::kExit, DialogControl::PushButton, 0, "Exit", 7, 51, 104, 14},
        }};
    return t;
}
} // namespace

IgraTabla::IgraTabla(CWnd* parent) : ModeDialog(Layout(), parent) {}

BOOL IgraTabla::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Backgammon"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    return TRUE;
}

void IgraTabla::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
}

void IgraTabla::OnLocalGame() {
    UpdateData(TRUE);
    m_choice = kLocalMode;
    OnOK();
}

void IgraTabla::OnOnlineGame() {
    UpdateData(TRUE);
    m_choice = kOnlineMode;
    OnOK();
}

bool IgraTabla::OnCommand(UINT id) {
    switch (int(id)) {
    case kLocalGame:
        OnLocalGame();
        return true;
    case kOnlineGame:
        OnOnlineGame();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}
