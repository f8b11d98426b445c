/*
 * Shows the Belote start menu: one button per way of playing and three radio buttons for the
 * player count, with most captions translated on opening. A mode button first reads the marked
 * radio button. It then passes Choose a mode code made of the button's two-player code plus the
 * count index. Exit ends the dialog with IDCANCEL.
 */
#include "IgraBelotDlg.h"

#include "Main.h"

namespace {
// The network button is hidden and sits on the online button's spot (7, 28); its caption and the
// radio digits are not translated.
DialogTemplate ModeTemplate() {
    return {
        "Белот",
        119,
        111,
        "MS Sans Serif",
        8,
        {
            {IgraBelotDlg::kLocalGame, DialogControl::PushButton, 0, "Игра срещу компютъра", 7, 7, 105, 14},
            {IgraBelotDlg::kNetworkGame, DialogControl::PushButton, WS_HIDDEN, "Игра в мрежа", 7, 28, 105,
             14},
            {IgraBelotDlg::kOnlineGame, DialogControl::PushButton, 0, "Игра по интернет", 7, 28, 105, 14},
            {IgraBelotDlg::kPlayersGroup, DialogControl::GroupBox, 0, "Брой играчи", 7, 48, 104, 34},
            {IgraBelotDlg::kTwoPlayers, DialogControl::RadioButton, WS_GROUP, "2", 21, 62, 20, 10},
            {IgraBelotDlg::kThreePlayers, DialogControl::RadioButton, 0, "3", 50, 62, 20, 10},
            {IgraBelotDlg::kFourPlayers, DialogControl::RadioButton, 0, "4", 79, 62, 20, 10},
            {IgraBelotDlg::kExit, DialogControl::PushButton, 0, "Exit", 7, 90, 105, 14},
        }};
}
} // namespace

IgraBelotDlg::IgraBelotDlg(CWnd* parent) : ModeDialog(ModeTemplate(), parent) {}

BOOL IgraBelotDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Belote"));
    SetDlgItemText(kPlayersGroup, Main::LanguageText("Number of Players"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    return TRUE;
}

void IgraBelotDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, kTwoPlayers, m_players);
}

// With three players marked (m_players 1), online gives 7 + 1 = 8, which is kThreePlayersOnline;
// local gives 1..3 and network 4..6.
void IgraBelotDlg::ChooseMode(int twoPlayers) {
    UpdateData(TRUE);
    Choose(twoPlayers + m_players);
}

bool IgraBelotDlg::OnCommand(UINT id) {
    switch (int(id)) {
    case kLocalGame:
        ChooseMode(kTwoPlayersLocal);
        return true;
    case kNetworkGame:
        ChooseMode(kTwoPlayersNetwork);
        return true;
    case kOnlineGame:
        ChooseMode(kTwoPlayersOnline);
        return true;
    case kExit:
        EndDialog(IDCANCEL);
        return true;
    case kTwoPlayers:
    case kThreePlayers:
    case kFourPlayers:
        return true; // read only when a mode is chosen
    default:
        return CDialog::OnCommand(id);
    }
}
