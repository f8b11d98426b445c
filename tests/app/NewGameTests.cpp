/*
 * Tests the new-game flow: the Belote mode dialog's result codes and the player count it
 * remembers, the game selection opened by F2 or the select-game command, the "igribelot" counter
 * kept for online Belote, and what the player sees when the card faces are missing. Dialogs are
 * driven through kit::ScriptedUi::dialogScript, which runs on each modal dialog as it opens;
 * Answer builds such a script from a queue of buttons. Each test creates its own TempProfile,
 * ScriptedUi and TestShell, so profile values and views do not carry over from one test to the
 * next.
 */
#include "BelotDescription.h"
#include "CMainFrame.h"
#include "CTrumvaleDoc.h"
#include "CTrumvaleView.h"
#include "CardArtLoader.h"
#include "IgraBelotDlg.h"
#include "IgraSantaseDlg.h"
#include "Paths.h"
#include "Profile.h"
#include "Resources.h"
#include "SantaseDescription.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace {
using Shell = TestShell;

// Answers the dialogs of the flow in turn, each by pressing one button.
void Answer(kit::ScriptedUi& ui, std::deque<int> buttons, std::vector<CString>* captions = nullptr) {
    // The lambda is mutable so it can pop from its own copy of the queue: the first dialog to open
    // takes the first button, the next dialog takes the next one.
    ui.dialogScript = [buttons, captions](CDialog& d) mutable {
        // The caption is recorded before anything is pressed, so the list names every dialog that
        // opened, in order, including one the empty queue leaves unanswered.
        if (captions) captions->push_back(d.GetWindowText());
        // With the queue used up nothing is clicked, and the script's IDCANCEL is the dialog's
        // only answer. A flow that opens more dialogs than were scripted therefore ends as if
        // cancelled.
        if (buttons.empty()) return IDCANCEL;
        int button = buttons.front();
        buttons.pop_front();
        d.ClickButton(button);
        return IDCANCEL;
    };
}
} // namespace

// Opens one dialog object three times to check the codes and that the player count chosen at one
// opening is preset at the next.
TEST(BeloteMode, CodesAndRememberedPlayerCount) {
    kit::ScriptedUi ui;
    IgraBelotDlg dialog;
    ui.dialogScript = [](CDialog& d) {
        // A dialog that has never been opened starts at four players, with the network-game button
        // hidden.
        EXPECT_EQ(d.GetCheckedRadioButton(IgraBelotDlg::kTwoPlayers, IgraBelotDlg::kFourPlayers),
                  IgraBelotDlg::kFourPlayers);
        EXPECT_FALSE(d.GetDlgItem(IgraBelotDlg::kNetworkGame)->IsWindowVisible());
        d.ClickButton(IgraBelotDlg::kLocalGame);
        return IDCANCEL;
    };
    // The result follows the clicked button and not the script's IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Four players and a local game give code 3.
    EXPECT_EQ(dialog.m_choice, 3);
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IgraBelotDlg::kTwoPlayers);
        d.ClickButton(IgraBelotDlg::kOnlineGame);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Two players and an online game give code 7.
    EXPECT_EQ(dialog.m_choice, 7);
    ui.dialogScript = [](CDialog& d) {
        // The two-player choice from the previous opening is preset.
        EXPECT_EQ(d.GetCheckedRadioButton(IgraBelotDlg::kTwoPlayers, IgraBelotDlg::kFourPlayers),
                  IgraBelotDlg::kTwoPlayers);
        d.ClickButton(IgraBelotDlg::kExit);
        return IDOK;
    };
    // The script returns IDOK, but Exit makes DoModal return IDCANCEL, so the pressed button
    // decides the result.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_choice, 7) << "Exit leaves the last result";
}

TEST(NewGame, CancelInTheSelectionLeavesNoGame) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    std::vector<CString> captions;
    Answer(ui, {IzborNaIgra::kExitButton}, &captions);
    // F2 opens the selection; pressing Exit there ends the flow with no game and no dialog after
    // it.
    shell.view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_TRUE(shell.view->m_igra.IsEmpty());
    EXPECT_EQ(captions.size(), 1u);
}

TEST(NewGame, CancelInTheModeDialogReturnsToTheSelectionWithoutCounting) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    std::vector<CString> captions;
    // Exit in the mode dialog reopens the selection, so three captions appear: selection, Belote,
    // selection.
    Answer(ui, {BelotDescription::kButton, IgraBelotDlg::kExit, IzborNaIgra::kExitButton}, &captions);
    shell.view->OnCommand(res::ID_SELECT_GAME);
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], CString("Select a Game"));
    EXPECT_EQ(captions[1], CString("Belote"));
    EXPECT_EQ(captions[2], CString("Select a Game"));
    // The counter is not even created, which is why the check is HasProfileValue rather than a
    // value of zero.
    EXPECT_FALSE(platform::HasProfileValue("Options", "igribelot"));
}

TEST(NewGame, ChoosingBeloteOnlineCountsAndStartsNoGame) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    // Two rounds check that the counter goes 1 then 2, and that an online choice never fills
    // m_igra.
    for (int round = 1; round <= 2; ++round) {
        Answer(ui, {BelotDescription::kButton, IgraBelotDlg::kOnlineGame});
        shell.view->OnSelectGame();
        EXPECT_EQ(platform::GetProfileInt("Options", "igribelot", 0), round);
        EXPECT_TRUE(shell.view->m_igra.IsEmpty());
    }
}

namespace {
// The colours of the view's whole back buffer.
std::vector<COLORREF> Pixels(CWnd* view) {
    // Reads from the view's client DC after its last paint.
    CClientDC dc(view);
    CRect area;
    view->GetClientRect(&area);
    std::vector<COLORREF> pixels;
    // Samples every second pixel on both axes: an 800×600 client gives 400×300 = 120000 values.
    // That is enough to tell a bare table from a drawn one at a quarter of the reads.
    for (int y = 0; y < area.Height(); y += 2)
        for (int x = 0; x < area.Width(); x += 2)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}
} // namespace

// With no face set at all the game neither plays nor paints behind the two messages: the
// view's clock runs on while they are up, as a message box's loop lets it.
TEST(NewGame, WithoutCardFacesNothingPlaysBehindTheLastMessages) {
    namespace fs = std::filesystem;
    // One run through the flow: the button pressed in the selection, then the buttons pressed in
    // order in the mode dialog.
    struct Case {
        int game;
        std::vector<int> modeButtons;
    };
    const Case cases[] = {
        {BelotDescription::kButton, {IgraBelotDlg::kTwoPlayers, IgraBelotDlg::kLocalGame}},
        {BelotDescription::kButton, {IgraBelotDlg::kFourPlayers, IgraBelotDlg::kLocalGame}},
        {SantaseDescription::kButton, {IgraSantaseDlg::kLocalGame}},
    };
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::TempDir plugins;
        // Only the back and language plugins are copied into an empty directory, so the face
        // plugin cards_1.so cannot be found.
        for (const char* name : {"back_1.so", "language.so"})
            fs::copy_file(fs::path(platform::PluginDir().ToUtf8()) / name, fs::path(plugins.Path()) / name);
        setenv("TRUMVALE_PLUGIN_DIR", plugins.Path().c_str(), 1);
        std::vector<int> exits;
        // The missing-art exit is routed to this handler, so its status is recorded and the test
        // process keeps running. The handler is reset at the end of each case.
        CardArtLoader::SetExitHandler([&](int status) { exits.push_back(status); });
        kit::ScriptedUi ui;
        Shell shell;
        shell.view->UpdateWindow();
        // The reference image is taken before any game exists: the table with nothing on it.
        const std::vector<COLORREF> bareTable = Pixels(shell.view);

        std::vector<CString> dialogs, messages;
        ui.dialogScript = [&](CDialog& d) {
            dialogs.push_back(d.GetWindowText());
            // The first dialog is the selection and the second is the mode dialog; any later
            // dialog is left unclicked but is still counted.
            if (dialogs.size() == 1) d.ClickButton(c.game);
            if (dialogs.size() == 2)
                for (int button : c.modeButtons)
                    d.ClickButton(button);
            return IDCANCEL;
        };
        // While each message is up, the view's clock is advanced by 2000 and the view is
        // repainted. An unchanged table shows that no game timer dealt or drew behind the box.
        platform::SetMessageBoxScript([&](const CString& text, UINT) {
            messages.push_back(text);
            shell.Ticks(2000);
            shell.view->Invalidate(FALSE);
            shell.view->UpdateWindow();
            EXPECT_TRUE(Pixels(shell.view) == bareTable)
                << "behind \"" << text.ToUtf8() << "\": the bare table";
            return IDOK;
        });
        shell.view->OnKeyDown(VK_F2, 1, 0);

        // Exactly two messages appear; only the first one's text is checked.
        ASSERT_EQ(messages.size(), 2u) << c.game;
        EXPECT_EQ(messages[0], CString("Missing file cards_1.so"));
        EXPECT_EQ(dialogs.size(), 2u) << "no dialog but the selection and the mode";
        EXPECT_TRUE(ui.sounds.empty());
        // The exit handler ran exactly once, with the missing-art status, and no sound was played
        // before it.
        EXPECT_EQ(exits, std::vector<int>{CardArtLoader::kMissingArtStatus});
        CardArtLoader::SetExitHandler(nullptr);
        // Unset so the next case, which has its own temporary plugin directory, and later tests
        // are not pointed at a removed folder.
        unsetenv("TRUMVALE_PLUGIN_DIR");
    }
}
