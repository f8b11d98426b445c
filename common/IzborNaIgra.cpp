/*
 * Builds the game selection dialog in memory from the game descriptions and runs it.
 * SelectionTemplate lays out the buttons, and OnInitDialog puts translated captions and tooltips
 * on them. OnCommand maps the pressed button to a selection code before closing the dialog.
 */
#include "IzborNaIgra.h"

#include "Main.h"

namespace {
DialogTemplate SelectionTemplate(std::span<const GameDescription* const> games) {
    constexpr int kWidth = 78, kHeight = 14, kStep = 17, kMargin = 7;
    DialogTemplate t{"Select a game", 91, 0, "MS Sans Serif", 10, {}};
    int y = kMargin;
    auto shown = [&](int id, const char* text) {
        t.items.push_back({id, DialogControl::PushButton, 0, text, kMargin, y, kWidth, kHeight});
        y += kStep;
    };
    for (const GameDescription* game : games)
        if (game->button.shown) shown(game->button.id, game->button.text);
    shown(IzborNaIgra::kOnlineButton, "Online Game");
    shown(IzborNaIgra::kExitButton, "Exit");
    // The height ends one margin below the last shown button: with two games, the buttons sit at
    // 7, 24, 41 and 58, y ends at 75, and cy is 75 - 17 + 14 + 7 = 79.
    t.cy = y - kStep + kHeight + kMargin;
    // The hidden buttons come last in the tab order.
    int hiddenY = 66;
    for (const GameDescription* game : games)
        if (!game->button.shown) {
            // Hidden buttons keep their ids, so OnInitDialog and OnCommand still find them; they
            // are stacked from 66 in steps of 13.
            t.items.push_back({game->button.id, DialogControl::PushButton, WS_HIDDEN, game->button.text, 0,
                               hiddenY, kWidth, kHeight});
            hiddenY += 13;
        }
    return t;
}
} // namespace

IzborNaIgra::IzborNaIgra(std::span<const GameDescription* const> games, CWnd* parent)
    : CDialog(SelectionTemplate(games), parent), m_games(games) {}

BOOL IzborNaIgra::OnInitDialog() {
    SetWindowText(Main::LanguageText("Select a Game"));
    CDialog::OnInitDialog();
    for (const GameDescription* game : m_games)
        SetDlgItemText(game->button.id, Main::LanguageText(game->button.caption));
    SetDlgItemText(kOnlineButton, Main::LanguageText("Online Game"));
    SetDlgItemText(kExitButton, Main::LanguageText("Exit"));
    m_toolTip.Create(this);
    const CString game = Main::LanguageText("Game") + " ";
    for (const GameDescription* g : m_games)
        m_toolTip.AddWindowTool(GetDlgItem(g->button.id), game + Main::LanguageText(g->button.caption));
    // The online button has no tip.
    m_toolTip.AddWindowTool(GetDlgItem(kExitButton), Main::LanguageText("Exit"));
    return TRUE;
}

bool IzborNaIgra::OnCommand(UINT id) {
    if (int(id) == kExitButton) {
        EndDialog(IDCANCEL);
        return true;
    }
    // A matching game button's code replaces this default. A code of 0, from an unknown id or from
    // a game whose selection is 0, goes to CDialog's own handling.
    int code = int(id) == kOnlineButton ? kOnline : 0;
    for (const GameDescription* game : m_games)
        if (game->button.id == int(id)) code = game->selection;
    if (code == 0) return CDialog::OnCommand(id);
    m_choice = code;
    EndDialog(IDOK);
    return true;
}
