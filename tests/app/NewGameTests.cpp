#include "BelotDescription.h"
#include "CMainFrame.h"
#include "CTrumvaleDoc.h"
#include "CTrumvaleView.h"
#include "IgraBelotDlg.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <deque>

namespace {
using Shell = TestShell;

// Answers the dialogs of the flow in turn, each by pressing one button.
void Answer(kit::ScriptedUi& ui, std::deque<int> buttons, std::vector<CString>* captions = nullptr) {
    ui.dialogScript = [buttons, captions](CDialog& d) mutable {
        if (captions) captions->push_back(d.GetWindowText());
        if (buttons.empty()) return IDCANCEL;
        int button = buttons.front();
        buttons.pop_front();
        d.ClickButton(button);
        return IDCANCEL;
    };
}
} // namespace

TEST(BeloteMode, CodesAndRememberedPlayerCount) {
    kit::ScriptedUi ui;
    IgraBelotDlg dialog;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(IgraBelotDlg::kTwoPlayers, IgraBelotDlg::kFourPlayers),
                  IgraBelotDlg::kFourPlayers);
        EXPECT_FALSE(d.GetDlgItem(IgraBelotDlg::kNetworkGame)->IsWindowVisible());
        d.ClickButton(IgraBelotDlg::kLocalGame);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, 3);
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IgraBelotDlg::kTwoPlayers);
        d.ClickButton(IgraBelotDlg::kOnlineGame);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, 7);
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(IgraBelotDlg::kTwoPlayers, IgraBelotDlg::kFourPlayers),
                  IgraBelotDlg::kTwoPlayers);
        d.ClickButton(IgraBelotDlg::kExit);
        return IDOK;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_choice, 7) << "Exit leaves the last result";
}

TEST(NewGame, CancelInTheSelectionLeavesNoGame) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    std::vector<CString> captions;
    Answer(ui, {IzborNaIgra::kExitButton}, &captions);
    shell.view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_TRUE(shell.view->m_igra.IsEmpty());
    EXPECT_EQ(captions.size(), 1u);
}

TEST(NewGame, CancelInTheModeDialogReturnsToTheSelectionWithoutCounting) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    std::vector<CString> captions;
    Answer(ui, {BelotDescription::kButton, IgraBelotDlg::kExit, IzborNaIgra::kExitButton}, &captions);
    shell.view->OnCommand(res::ID_SELECT_GAME);
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], CString("Select a Game"));
    EXPECT_EQ(captions[1], CString("Belote"));
    EXPECT_EQ(captions[2], CString("Select a Game"));
    EXPECT_FALSE(platform::HasProfileValue("Options", "igribelot"));
}

TEST(NewGame, ChoosingBeloteOnlineCountsAndStartsNoGame) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Shell shell;
    for (int round = 1; round <= 2; ++round) {
        Answer(ui, {BelotDescription::kButton, IgraBelotDlg::kOnlineGame});
        shell.view->OnSelectGame();
        EXPECT_EQ(platform::GetProfileInt("Options", "igribelot", 0), round);
        EXPECT_TRUE(shell.view->m_igra.IsEmpty());
    }
}
