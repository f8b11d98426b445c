/*
 * Builds and runs the Poker mode dialog: Local Game, two disabled network buttons, a radio group
 * of seat counts 2 to 6, and Exit. Data exchange ties the radio group to m_players. Local Game
 * sets the local mode and closes with OK, which stores the marked count; Exit closes without
 * storing it.
 */
#include "IgraPoker.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // Sizes are in dialog units; WS_GROUP on the first radio starts the group that DDX_Radio
    // reads, and its ids 1010..1014 are the range OnCommand accepts.
    static const DialogTemplate t{
        "Poker",
        119,
        135,
        "MS Sans Serif",
        8,
        {
            {IgraPoker::kLocalGame, DialogControl::PushButton, 0, "Local Game", 7, 7, 105, 14},
            {IgraPoker::kNetworkGame, DialogControl::PushButton, WS_DISABLED, "Network Game", 7, 28, 105, 14},
            {IgraPoker::kOnlineGame, DialogControl::PushButton, WS_DISABLED, "Online Game", 7, 49, 105, 14},
            {IgraPoker::kSeatsGroup, DialogControl::GroupBox, 0, "Number of Players", 7, 69, 104, 42},
            {1010, DialogControl::RadioButton, WS_GROUP, "2", 21, 81, 20, 10},
            {1011, DialogControl::RadioButton, 0, "3", 50, 81, 20, 10},
            {1012, DialogControl::RadioButton, 0, "4", 79, 81, 20, 10},
            {1013, DialogControl::RadioButton, 0, "5", 21, 96, 20, 10},
            {1014, DialogControl::RadioButton, 0, "6", 50, 96, 20, 10},
            {IgraPoker::kExit, DialogControl::PushButton, 0, "Exit", 7, 114, 105, 14},
        }};
    return t;
}
} // namespace

IgraPoker::IgraPoker(CWnd* parent) : ModeDialog(Layout(), parent) {}

BOOL IgraPoker::OnInitDialog() {
    CDialog::OnInitDialog();
    // Translations replace the captions after the base init has created the controls.
    SetWindowText(Main::LanguageText("Poker"));
    SetDlgItemText(kSeatsGroup, Main::LanguageText("Number of Players"));
    SetDlgItemText(kOnlineGame, Main::LanguageText("Online Game"));
    SetDlgItemText(kLocalGame, Main::LanguageText("Local Game"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    return TRUE;
}

void IgraPoker::DoDataExchange(CDataExchange* dx) {
    // DDX_Radio maps the marked button to an index counted from kTwoSeats: the third button, 4
    // seats, is 2.
    DDX_Radio(dx, kTwoSeats, m_players);
}

bool IgraPoker::OnCommand(UINT id) {
    switch (int(id)) {
    case kLocalGame:
        m_choice = kLocalMode;
        OnOK(); // stores the marked count
        return true;
    case kExit:
        // OnCancel skips the data exchange, so m_players keeps its earlier value.
        OnCancel();
        return true;
    default:
        if (int(id) >= kTwoSeats && int(id) <= kSixSeats) return true; // read when the game starts
        return CDialog::OnCommand(id);
    }
}
