// The game selection over the program's list of games, and over a list with one more game.
#include "BelotDescription.h"
#include "BlatoDescription.h"
#include "BridgeDescription.h"
#include "GameTable.h"
#include "IzborNaIgra.h"
#include "PokerDescription.h"
#include "SantaseDescription.h"
#include "TablaDescription.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// One dialog is reused for all cases, so m_choice carries over between openings. The cancelling
// cases come after Poker and still read 7, which shows that cancelling leaves the previous code.
TEST(GameSelection, EachButtonGivesItsCodeAndExitCancels) {
    kit::ScriptedUi ui;
    IzborNaIgra dialog(game_table::Games());
    struct Case {
        int button;
        int result;
        int code;
    };
    const Case cases[] = {
        {BelotDescription::kButton, IDOK, 1},
        {SantaseDescription::kButton, IDOK, 2},
        {BlatoDescription::kButton, IDOK, 3},
        {TablaDescription::kButton, IDOK, 5},
        {IzborNaIgra::kOnlineButton, IDOK, 8},
        {BridgeDescription::kButton, IDOK, 6},
        {PokerDescription::kButton, IDOK, 7},
        {IzborNaIgra::kExitButton, IDCANCEL, 7},
        {IDCANCEL, IDCANCEL, 7}, // Esc and the close box
    };
    for (const Case& c : cases) {
        ui.dialogScript = [&](CDialog& d) {
            // OnCommand is used instead of a click so that the hidden Bridge and Poker buttons can
            // be tested too.
            d.OnCommand(UINT(c.button)); // hidden buttons still answer their command
            return IDCANCEL;
        };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.button;
        EXPECT_EQ(dialog.m_choice, c.code) << c.button;
    }
}

TEST(GameSelection, CaptionsTipsAndHiddenButtons) {
    kit::ScriptedUi ui;
    IzborNaIgra dialog(game_table::Games());
    // Opened twice so that tooltips added at each opening would show up as a higher tool count on
    // the second one.
    for (int opening = 0; opening < 2; ++opening) {
        ui.dialogScript = [](CDialog& d) {
            auto& s = static_cast<IzborNaIgra&>(d);
            EXPECT_EQ(d.GetWindowText(), CString("Select a Game"));
            EXPECT_EQ(d.GetDlgItemText(SantaseDescription::kButton), CString("Schnapsen (66)"));
            EXPECT_EQ(d.GetDlgItemText(BlatoDescription::kButton), CString("Sergeant Major (3-5-8)"));
            EXPECT_FALSE(d.GetDlgItem(BridgeDescription::kButton)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(PokerDescription::kButton)->IsWindowVisible());
            // The count is 7 at both openings; the test with one more game finds 8.
            EXPECT_EQ(s.m_toolTip.GetToolCount(), 7) << "tools are added anew at every opening";
            // The point {1, 1} lies just inside the button's top-left corner.
            EXPECT_EQ(s.m_toolTip.TextAt(d.GetDlgItem(BelotDescription::kButton), {1, 1}),
                      CString("Game Belote"));
            EXPECT_EQ(s.m_toolTip.TextAt(d.GetDlgItem(IzborNaIgra::kExitButton), {1, 1}), CString("Exit"));
            // The online button has no tip text.
            EXPECT_TRUE(s.m_toolTip.TextAt(d.GetDlgItem(IzborNaIgra::kOnlineButton), {1, 1}).IsEmpty());
            return IDCANCEL;
        };
        dialog.DoModal();
    }
}

// Checks the generated template in dialog units. Shown buttons are 14 tall and stack 17 apart from
// y = 7: 7, 24, 41, 58, 75, 92. The height of 113 is the last button's bottom edge, 92 + 14 = 106,
// plus 7.
TEST(GameSelection, TheGamesButtonsMakeTheTemplate) {
    IzborNaIgra dialog(game_table::Games());
    const DialogTemplate& t = dialog.Template();
    EXPECT_EQ(t.cx, 91);
    EXPECT_EQ(t.cy, 113);
    struct Button {
        int id;
        const char* text;
        int x, y;
        bool shown;
    };
    // In the tab order.
    const Button buttons[] = {
        {1000, "Belot", 7, 7, true},    {1004, "Santase", 7, 24, true},     {1030, "Blato", 7, 41, true},
        {1083, "Tabla", 7, 58, true},   {1086, "Online Game", 7, 75, true}, {1082, "Exit", 7, 92, true},
        {1084, "Bridge", 0, 66, false}, {1085, "Poker", 0, 79, false},
    };
    // Items are compared by index, because their order is the tab order.
    ASSERT_EQ(t.items.size(), std::size(buttons));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const DialogItem& item = t.items[i];
        const Button& b = buttons[i];
        EXPECT_EQ(item.id, b.id) << i;
        EXPECT_EQ(CString(item.text), CString(b.text)) << b.id;
        EXPECT_EQ(item.x, b.x) << b.id;
        EXPECT_EQ(item.y, b.y) << b.id;
        EXPECT_EQ(item.cx, 78);
        EXPECT_EQ(item.cy, 14);
        EXPECT_EQ((item.style & WS_HIDDEN) == 0, b.shown) << b.id;
    }
}

TEST(GameSelection, AGameIsItsDescription) {
    // A game the program does not have: its description alone gives it a button.
    static constexpr GameDescription kHearts = {
        9, {1200, "Hearts", "Hearts", true}, "igrihearts", nullptr, {}, {}};
    // The program's own list with one game appended, given to the dialog in place of the program's
    // list.
    std::vector<const GameDescription*> games(game_table::Games().begin(), game_table::Games().end());
    games.push_back(&kHearts);
    kit::ScriptedUi ui;
    IzborNaIgra dialog(games);
    const DialogTemplate& t = dialog.Template();
    // One more shown game adds 17 to the height: 113 becomes 130.
    EXPECT_EQ(t.cy, 130) << "one button taller";
    auto y = [&](int id) {
        for (const DialogItem& item : t.items)
            if (item.id == id) return item.y;
        return -1;
    };
    // Hearts takes the place the online button had, 75, and pushes Online to 92 and Exit to 109.
    EXPECT_EQ(y(1200), 75) << "below the last shown game";
    EXPECT_EQ(y(IzborNaIgra::kOnlineButton), 92);
    EXPECT_EQ(y(IzborNaIgra::kExitButton), 109);
    ui.dialogScript = [](CDialog& d) {
        auto& s = static_cast<IzborNaIgra&>(d);
        EXPECT_EQ(d.GetDlgItemText(1200), CString("Hearts"));
        EXPECT_EQ(s.m_toolTip.TextAt(d.GetDlgItem(1200), {1, 1}), CString("Game Hearts"));
        EXPECT_EQ(s.m_toolTip.GetToolCount(), 8);
        d.ClickButton(1200);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The code returned is 9, the description's first field, with no entry in the program's table
    // needed.
    EXPECT_EQ(dialog.m_choice, 9);
}

// Checks the table's lookups against each other. Every row name is unique across all games, every
// row carries its game's selection, and lookup by name or by selection and mode returns that same
// row. No row's mode is one of its game's online modes.
TEST(GameTable, EveryGameIsFoundByItsNameAndByItsSelectionAndMode) {
    std::set<std::string> names;
    for (const GameDescription* game : game_table::Games()) {
        EXPECT_EQ(game_table::FindSelection(game->selection), game);
        ASSERT_FALSE(game->games.empty()) << game->counter;
        for (const GameRow& row : game->games) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name << " names one game only";
            EXPECT_EQ(row.selection, game->selection) << row.name;
            EXPECT_EQ(game_table::Find(row.name), &row);
            EXPECT_EQ(game_table::Find(row.selection, row.mode), &row) << row.name;
            EXPECT_EQ(std::count(game->onlineModes.begin(), game->onlineModes.end(), row.mode), 0)
                << row.name;
        }
    }
    // Eight rows in all.
    EXPECT_EQ(names.size(), 8u);
    // An empty name finds nothing, and the online selection code belongs to no game.
    EXPECT_EQ(game_table::Find(CString()), nullptr);
    EXPECT_EQ(game_table::FindSelection(IzborNaIgra::kOnline), nullptr);
}
