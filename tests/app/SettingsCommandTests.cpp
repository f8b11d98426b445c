/*
 * Tests the settings menu commands on TestShell's view while no game, a Belote game or Backgammon
 * is active: the Open Cards entry, speed, sound, player names, card art, screen size and colour,
 * the web page commands and the window title. A game is made active with Start, and dialogs are
 * answered by kit::ScriptedUi's dialogScript, which fills controls and then presses OK through
 * Save. Each command is checked for its effect on the running game, on the view's own m_main and
 * on the profile. Each test has its own TempProfile, so profile writes do not leak between tests.
 */
#include "Belot2Players.h"
#include "Belot4Players.h"
#include "CMenu.h"
#include "CardArtLibrary.h"
#include "Controls.h"
#include "DlgEkran.h"
#include "DlgKarti.h"
#include "MenuUpdate.h"
#include "Profile.h"
#include "Resources.h"
#include "Tabla.h"
#include "TestKit.h"
#include "TestShell.h"
#include "WindowSize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {
// The start of a title while a game runs, checked in the title test.
const CString kTitlePrefix = "Kardelo: ";

// The view takes ownership of the game; the returned pointer does not own it and lets the test set
// and read its fields.
template <class Game> Game* Start(TestShell& shell, const char* name) {
    auto owned = std::make_unique<Game>();
    Game* game = owned.get();
    shell.view->SetActiveGame(name, std::move(owned));
    return game;
}

// Pressing OK saves; as in the cancel cases, the click and not this return value decides the
// dialog's result.
int Save(CDialog& d) {
    d.ClickButton(IDOK);
    return IDCANCEL;
}
} // namespace

TEST(SettingsCommands, OpenCardsEntryFollowsTheGame) {
    kit::TempProfile profile;
    TestShell shell;
    CMenu* menu = shell.frame->GetMenu();
    // Menus are updated after each change, so the entries reflect the current game and its fields.
    platform::UpdateMenus(shell.frame);
    EXPECT_EQ(menu->GetMenuString(res::ID_OPEN_CARDS, MF_BYCOMMAND), CString("Open Cards"));
    EXPECT_FALSE(menu->IsItemEnabled(res::ID_OPEN_CARDS)) << "no game";
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    platform::UpdateMenus(shell.frame);
    EXPECT_TRUE(menu->IsItemEnabled(res::ID_OPEN_CARDS));
    EXPECT_FALSE(menu->IsItemChecked(res::ID_OPEN_CARDS));
    // The check mark follows the game's OpenCards field.
    game->OpenCards = 1;
    platform::UpdateMenus(shell.frame);
    EXPECT_TRUE(menu->IsItemChecked(res::ID_OPEN_CARDS));
    // Backgammon has no hands to open: the entry is disabled and unchecked.
    Tabla* tabla = Start<Tabla>(shell, "Tabla");
    tabla->OpenCards = 1;
    platform::UpdateMenus(shell.frame);
    EXPECT_FALSE(menu->IsItemEnabled(res::ID_OPEN_CARDS));
    EXPECT_FALSE(menu->IsItemChecked(res::ID_OPEN_CARDS));
}

// Speed 2 of 20 gives timer 2 a period of 2000, and speed 4 of 5 gives timer 4 a period of 500.
// Timer 3 shows 1500 with its field untouched, and speed 1 becomes the game's AnimationSpeed.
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
    // Cancelling with 40 typed in leaves timer 2 at 2000.
    EXPECT_EQ(shell.view->TimerPeriod(2), 2000);
}

// The profile path is made a folder, so saving fails.
TEST(SettingsCommands, SpeedThatCannotBeSavedIsSaidOnceAndKeptForTheRun) {
    kit::TempProfile restore;
    kit::TempDir dir;
    const std::string folder = dir.Path() + "/KR.ini";
    std::filesystem::create_directory(folder);
    setenv("TRUMVALE_PROFILE", folder.c_str(), 1);
    platform::ReloadProfile();
    kit::ScriptedUi ui;
    TestShell shell;
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    CString shown;
    ui.dialogScript = [&](CDialog& d) {
        shown = d.GetDlgItemText(DlgSkorost::kSpeed1);
        d.SetDlgItemText(DlgSkorost::kSpeed1, "77");
        d.SetDlgItemText(DlgSkorost::kSpeed2, "20");
        return Save(d);
    };
    shell.view->OnCommand(res::ID_SPEED);
    // The failure is reported once, naming the folder. The values still apply to the game and the
    // timers.
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("Settings cannot be saved to " + folder + ": it is a folder"));
    EXPECT_EQ(game->AnimationSpeed, 77);
    EXPECT_EQ(shell.view->TimerPeriod(2), 2000);
    shell.view->OnCommand(res::ID_SPEED);
    // The second opening shows the kept 77 and brings no second message; the folder stays empty.
    EXPECT_EQ(shown, CString("77")) << "the dialog shows the value kept";
    EXPECT_EQ(ui.messageBoxes.size(), 1u) << "said once a run";
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(SettingsCommands, SoundAppliesToTheGameAndTheViewsOwnMain) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Belot2Players* game = Start<Belot2Players>(shell, "Belot2");
    ui.dialogScript = [](CDialog& d) {
        // One click on the sound box turns it from on to off.
        d.ClickButton(DlgZvuk::kSound); // off
        return Save(d);
    };
    shell.view->OnCommand(res::ID_SOUND);
    EXPECT_EQ(game->Zvuk, 0);
    EXPECT_EQ(shell.view->m_main.Zvuk, 0);
    // The default of 1 tells an unwritten key apart from a written 0.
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
        // The two-player game gives the dialog two seats, so only Name[1] and Name[2] change and
        // Name[3] keeps "kept".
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

namespace {
// False when the plugin yields no bitmap, so two empty bitmaps can never count as equal.
bool SameAs(const CBitmap& bitmap, const char* plugin, UINT id) {
    CBitmap expected;
    CardArtLibrary(plugin).GetBitmap(&expected, id);
    return expected.GetSafeHandle() && bitmap.SamePixels(expected);
}

COLORREF ViewPixel(TestShell& shell, int x, int y) {
    // Painting first, so the pixel read is what the view draws now.
    shell.view->UpdateWindow();
    CClientDC dc(shell.view);
    return dc.GetPixel(x, y);
}
} // namespace

TEST(SettingsCommands, CardsReloadTheRunningGamesPicturesInPlace) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Belot4Players* game = Start<Belot4Players>(shell, "Belot4");
    // Four players, and a hand slot pointing at a face, as a deal would leave it.
    game->BrIgrachi = 4;
    game->LoadCardArt();
    game->KartiBmp[5] = &game->BmpLice[3];
    ASSERT_TRUE(SameAs(game->BmpLice[3], "cards_1", 110));
    CString shownFace;
    ui.dialogScript = [&](CDialog& d) {
        auto& dialog = static_cast<DlgKarti&>(d);
        shownFace = dialog.m_face;
        // Each selection is followed by OnSelChange, as a user's choice would trigger; list
        // positions 1 and 3 pick cards_2 and back_4.
        static_cast<CComboBox*>(d.GetDlgItem(DlgKarti::kFaceList))->SetCurSel(1);
        d.OnSelChange(DlgKarti::kFaceList);
        static_cast<CComboBox*>(d.GetDlgItem(DlgKarti::kBackList))->SetCurSel(3);
        d.OnSelChange(DlgKarti::kBackList);
        dialog.m_grab = 6; // as a click on design 6 leaves it
        return Save(d);
    };
    shell.view->OnCommand(res::ID_CARDS);
    EXPECT_EQ(shownFace, CString("cards_1")) << "filled from the profile";
    EXPECT_EQ(platform::GetProfileString("Options", "face"), CString("cards_2"));
    EXPECT_EQ(platform::GetProfileString("Options", "back"), CString("back_4"));
    EXPECT_EQ(platform::GetProfileInt("Options", "grab", 0), 6);
    // The faces are reloaded into the same bitmap objects, so the hand slot still points at
    // BmpLice[3] and now shows the new face.
    EXPECT_TRUE(SameAs(game->BmpLice[3], "cards_2", 110));
    EXPECT_TRUE(SameAs(game->BmpGrab, "back_4", 6));
    EXPECT_EQ(game->KartiBmp[5], &game->BmpLice[3]) << "the hands are not dealt again";

    // Cancel writes and applies nothing.
    ui.dialogScript = [](CDialog& d) {
        static_cast<DlgKarti&>(d).m_grab = 2;
        return IDCANCEL;
    };
    shell.view->OnCommand(res::ID_CARDS);
    // Cancelling writes no profile value and reloads nothing.
    EXPECT_EQ(platform::GetProfileInt("Options", "grab", 0), 6);
    EXPECT_TRUE(SameAs(game->BmpGrab, "back_4", 6));
}

// With Backgammon active, saving only writes the choice and shows no message.
TEST(SettingsCommands, CardsDuringBackgammonOnlyWriteTheChoice) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    Start<Tabla>(shell, "Tabla");
    ui.dialogScript = [](CDialog& d) {
        static_cast<DlgKarti&>(d).m_grab = 2;
        return Save(d);
    };
    shell.view->OnCommand(res::ID_CARDS);
    EXPECT_EQ(platform::GetProfileInt("Options", "grab", 0), 2);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST(SettingsCommands, ScreenResizesAndRecoloursAtOnce) {
    // The game to start (none, Belot2 or Tabla), the size button to press and the client size
    // expected after it.
    struct Case {
        const char* game; // empty: no game runs
        int sizeButton;
        CSize client;
    };
    const Case cases[] = {
        {"", DlgEkran::kSmall, window_size::ClientOf(window_size::kSmallOuter)},
        {"Belot2", DlgEkran::kLarge, window_size::ClientOf(window_size::kLargeOuter)},
        {"Tabla", DlgEkran::kSmall, window_size::ClientOf(window_size::kSmallOuter)},
    };
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        TestShell shell;
        Main* game = nullptr;
        if (CString(c.game) == "Belot2") game = Start<Belot2Players>(shell, c.game);
        if (CString(c.game) == "Tabla") game = Start<Tabla>(shell, c.game);
        ui.dialogScript = [&](CDialog& d) {
            d.ClickButton(c.sizeButton);
            // Red at 200 while the table is selected sets R[2]. Pressing kFrame then selects the
            // frame, and green at 0 sets G[0].
            static_cast<CSliderCtrl*>(d.GetDlgItem(DlgEkran::kRed))->Drag(200); // the table
            d.ClickButton(DlgEkran::kFrame);
            static_cast<CSliderCtrl*>(d.GetDlgItem(DlgEkran::kGreen))->Drag(0);
            return Save(d);
        };
        shell.view->OnCommand(res::ID_SCREEN);
        CRect client;
        shell.view->GetClientRect(&client);
        EXPECT_EQ(client.Width(), c.client.cx) << c.game;
        EXPECT_EQ(client.Height(), c.client.cy) << c.game;
        EXPECT_EQ(shell.view->m_main.R[2], 200) << c.game;
        EXPECT_EQ(shell.view->m_main.G[0], 0) << c.game;
        if (game) {
            EXPECT_EQ(game->R[2], 200) << c.game;
            // The running game takes the table's new red; its green of 128 is unchanged.
            EXPECT_EQ(game->G[2], 128) << c.game;
        }
        if (!game) {
            // With no game, the rim and the cloth are painted at once in their new colours.
            EXPECT_EQ(ViewPixel(shell, 5, 300), RGB(129, 0, 10)) << "the rim in its new colour";
            EXPECT_EQ(ViewPixel(shell, 400, 300), RGB(200, 128, 0)) << "the cloth in its new colour";
        }
    }
}

TEST(SettingsCommands, ScreenCancelAppliesNothing) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(DlgEkran::kSmall);
        return IDCANCEL;
    };
    shell.view->OnCommand(res::ID_SCREEN);
    CRect client;
    shell.view->GetClientRect(&client);
    // Cancelling after pressing Small leaves the client at the large size.
    EXPECT_EQ(client.Width(), window_size::ClientOf(window_size::kLargeOuter).cx);
}

TEST(WebPages, NothingToOpenThemIsSaid) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    // Opening an address fails, so each of the three commands tries once and reports it.
    ui.shellOpens = false;
    TestShell shell;
    for (UINT id : {res::ID_HELP, res::ID_WEB_SITE, res::ID_FORUM})
        shell.view->OnCommand(id);
    EXPECT_EQ(ui.openedAddresses.size(), 3u);
    ASSERT_EQ(ui.messageBoxes.size(), 3u);
    // The first message contains the help page's address text.
    EXPECT_NE(ui.messageBoxes[0].Find(Main::LanguageText("help_online")), -1) << "names the address";
}

TEST(StatusTitle, PerGameContractAndDouble) {
    kit::TempProfile profile;
    TestShell shell;
    shell.view->UpdateTitle();
    // With no game the title is "Kardelo" and the version.
    EXPECT_EQ(shell.view->m_main.Title, "Kardelo " + Main::GetVersion());

    Belot4Players* game = Start<Belot4Players>(shell, "Belot4");
    // With Naddavane 0 the title carries only the game name.
    game->Naddavane = 0;
    shell.view->UpdateTitle();
    EXPECT_EQ(game->Title, kTitlePrefix + "Belote " + Main::GetVersion());

    struct Case {
        std::vector<int> bidders; // seats whose Obiavil byte for the contract is set
        int kontra, rekontra;
        const char* expected;
    };
    // With seats 2 and 4 both set, C4 is named. With no seat set, C1 is named. A double or
    // redouble names its own seat in place of the bidder.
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
        // Byte 4 of each seat matches Naddavane 4, the contract shown as Spade.
        for (int seat : c.bidders)
            game->Obiavil[std::size_t(seat)][4] = 1;
        game->Kontra = c.kontra;
        game->Rekontra = c.rekontra;
        for (int seat = 1; seat <= 4; ++seat)
            game->Name[std::size_t(seat)] = "C" + Main::IntToString(seat);
        // Each update resets Title2 to its language text, which restarts the marquee.
        game->Title2 = "scrolled";
        shell.view->UpdateTitle();
        EXPECT_EQ(game->Title, CString(c.expected));
        EXPECT_EQ(game->Title2, Main::LanguageText("Title2")) << "the marquee starts again";
    }
}
