#include "Belot2Players.h"
#include "Belot4Players.h"
#include "CMenu.h"
#include "MenuUpdate.h"
#include "Profile.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const CString kTitlePrefix = "Kardelo: ";

template <class Game> Game* Start(TestShell& shell, const char* name) {
    auto owned = std::make_unique<Game>();
    Game* game = owned.get();
    shell.view->SetActiveGame(name, std::move(owned));
    return game;
}

int Save(CDialog& d) {
    d.ClickButton(IDOK);
    return IDCANCEL;
}
} // namespace

TEST(SettingsCommands, OpenCardsEntryFollowsTheGame) {
    kit::TempProfile profile;
    TestShell shell;
    CMenu* menu = shell.frame->GetMenu();
    platform::UpdateMenus(shell.frame);
    EXPECT_EQ(menu->GetMenuString(res::ID_OPEN_CARDS, MF_BYCOMMAND), CString("Open Cards"));
    EXPECT_FALSE(menu->IsItemEnabled(res::ID_OPEN_CARDS)) << "no game";
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    platform::UpdateMenus(shell.frame);
    EXPECT_TRUE(menu->IsItemEnabled(res::ID_OPEN_CARDS));
    EXPECT_FALSE(menu->IsItemChecked(res::ID_OPEN_CARDS));
    game->OpenCards = 1;
    platform::UpdateMenus(shell.frame);
    EXPECT_TRUE(menu->IsItemChecked(res::ID_OPEN_CARDS));
}

TEST(SettingsCommands, SpeedRestartsTheTimersAndSetsTheFlightStep) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    ui.dialogScript = [](CDialog& d) {
        d.SetDlgItemText(DlgSkorost::kSpeed1, "70");
        d.SetDlgItemText(DlgSkorost::kSpeed2, "20");
        d.SetDlgItemText(DlgSkorost::kSpeed4, "5");
        return Save(d);
    };
    shell.view->OnCommand(res::ID_SPEED);
    EXPECT_EQ(shell.view->TimerPeriod(2), 2000);
    EXPECT_EQ(shell.view->TimerPeriod(3), 1500);
    EXPECT_EQ(shell.view->TimerPeriod(4), 500);
    EXPECT_EQ(game->AnimationSpeed, 70);
    // Cancel applies nothing.
    ui.dialogScript = [](CDialog& d) {
        d.SetDlgItemText(DlgSkorost::kSpeed2, "40");
        return IDCANCEL;
    };
    shell.view->OnCommand(res::ID_SPEED);
    EXPECT_EQ(shell.view->TimerPeriod(2), 2000);
}

TEST(SettingsCommands, SoundAppliesToTheGameAndTheViewsOwnMain) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(DlgZvuk::kSound); // off
        return Save(d);
    };
    shell.view->OnCommand(res::ID_SOUND);
    EXPECT_EQ(game->Zvuk, 0);
    EXPECT_EQ(shell.view->m_main.Zvuk, 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "zvuk[0]", 1), 0);
}

TEST(SettingsCommands, PlayersNamesCopiesTheGamesSeatsOnly) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    game->Name[3] = "kept";
    int seats = 0;
    ui.dialogScript = [&](CDialog& d) {
        seats = static_cast<DlgPlayerNames&>(d).m_seatCount;
        d.SetDlgItemText(DlgPlayerNames::kName1, "Ann");
        d.SetDlgItemText(DlgPlayerNames::kName2, "Bob");
        return Save(d);
    };
    shell.view->OnCommand(res::ID_PLAYERS_NAMES);
    EXPECT_EQ(seats, 2);
    EXPECT_EQ(game->Name[1], CString("Ann"));
    EXPECT_EQ(game->Name[2], CString("Bob"));
    EXPECT_EQ(game->Name[3], CString("kept"));
    EXPECT_EQ(platform::GetProfileString("Options", "Name[1]"), CString("Ann"));
}

TEST(SettingsCommands, CardsAndScreenSayTheyAreNotThereYet) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    shell.view->OnCommand(res::ID_CARDS);
    shell.view->OnCommand(res::ID_SCREEN);
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
}

TEST(StatusTitle, PerGameContractAndDouble) {
    kit::TempProfile profile;
    TestShell shell;
    shell.view->UpdateTitle();
    EXPECT_EQ(shell.view->m_main.Title, "Kardelo " + Main::GetVersion());

    Belot4Players* game = Start<Belot4Players>(shell, "Belot4");
    game->Naddavane = 0;
    shell.view->UpdateTitle();
    EXPECT_EQ(game->Title, kTitlePrefix + "Belote " + Main::GetVersion());

    struct Case {
        std::vector<int> bidders; // seats whose Obiavil byte for the contract is set
        int kontra, rekontra;
        const char* expected;
    };
    const Case cases[] = {
        {{3}, 0, 0, "A game of Spade declared by C3"},
        {{2, 4}, 0, 0, "A game of Spade declared by C4"},
        {{1}, 0, 0, "A game of Spade declared by C1"},
        {{}, 0, 0, "A game of Spade declared by C1"},
        {{3}, 2, 0, "A game of Spade with Double declared by C2"},
        {{3}, 0, 4, "A game of Spade with Redouble declared by C4"},
    };
    for (const Case& c : cases) {
        game->Naddavane = 4;
        game->Obiavil = {};
        for (int seat : c.bidders)
            game->Obiavil[std::size_t(seat)][4] = 1;
        game->Kontra = c.kontra;
        game->Rekontra = c.rekontra;
        for (int seat = 1; seat <= 4; ++seat)
            game->Name[std::size_t(seat)] = "C" + Main::IntToString(seat);
        game->Title2 = "scrolled";
        shell.view->UpdateTitle();
        EXPECT_EQ(game->Title, CString(c.expected));
        EXPECT_EQ(game->Title2, Main::LanguageText("Title2")) << "the marquee starts again";
    }
}
