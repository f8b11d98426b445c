#include "IzborNaIgra.h"

#include "Main.h"

namespace {
DialogTemplate SelectionTemplate() {
    const DWORD hidden = WS_HIDDEN;
    return {"Select a game",
            91,
            113,
            "MS Sans Serif",
            10,
            {
                {IzborNaIgra::kBelotButton, DialogControl::PushButton, 0, "Belot", 7, 7, 78, 14},
                {IzborNaIgra::kSantaseButton, DialogControl::PushButton, 0, "Santase", 7, 24, 78, 14},
                {IzborNaIgra::kBlatoButton, DialogControl::PushButton, 0, "Blato", 7, 41, 78, 14},
                {IzborNaIgra::kTablaButton, DialogControl::PushButton, 0, "Tabla", 7, 58, 78, 14},
                {IzborNaIgra::kOnlineButton, DialogControl::PushButton, 0, "Online Game", 7, 75, 78, 14},
                {IzborNaIgra::kExitButton, DialogControl::PushButton, 0, "Exit", 7, 92, 78, 14},
                {IzborNaIgra::kBridgeButton, DialogControl::PushButton, hidden, "Bridge", 0, 66, 78, 14},
                {IzborNaIgra::kPokerButton, DialogControl::PushButton, hidden, "Poker", 0, 79, 78, 14},
            }};
}

struct Button {
    int id;
    const char* key;
    int code;
};

// In the order the captions are set.
constexpr Button kButtons[] = {
    {IzborNaIgra::kBelotButton, "Belote", IzborNaIgra::kBelote},
    {IzborNaIgra::kBlatoButton, "Sergeant Major (3-5-8)", IzborNaIgra::kSergeantMajor},
    {IzborNaIgra::kSantaseButton, "Schnapsen (66)", IzborNaIgra::kSchnapsen},
    {IzborNaIgra::kTablaButton, "Backgammon", IzborNaIgra::kBackgammon},
    {IzborNaIgra::kBridgeButton, "Bridge", IzborNaIgra::kBridge},
    {IzborNaIgra::kPokerButton, "Poker", IzborNaIgra::kPoker},
    {IzborNaIgra::kOnlineButton, "Online Game", IzborNaIgra::kOnline},
    {IzborNaIgra::kExitButton, "Exit", 0},
};
} // namespace

IzborNaIgra::IzborNaIgra(CWnd* parent) : CDialog(SelectionTemplate(), parent) {}

BOOL IzborNaIgra::OnInitDialog() {
    SetWindowText(Main::LanguageText("Select a Game"));
    CDialog::OnInitDialog();
    for (const Button& b : kButtons)
        SetDlgItemText(b.id, Main::LanguageText(b.key));
    m_toolTip.Create(this);
    const CString game = Main::LanguageText("Game") + " ";
    for (const Button& b : kButtons) {
        if (b.id == kOnlineButton) continue; // the online button has no tip
        CString tip = b.id == kExitButton ? Main::LanguageText("Exit") : game + Main::LanguageText(b.key);
        m_toolTip.AddWindowTool(GetDlgItem(b.id), tip);
    }
    return TRUE;
}

bool IzborNaIgra::OnCommand(UINT id) {
    if (int(id) == kExitButton) {
        EndDialog(IDCANCEL);
        return true;
    }
    for (const Button& b : kButtons)
        if (b.id == int(id) && b.code != 0) {
            m_choice = b.code;
            EndDialog(IDOK);
            return true;
        }
    return CDialog::OnCommand(id);
}
