// The contract dialog and the mode dialog.
#include "BlatoFixture.h"

#include "IgraBlatoDlg.h"
#include "UiScript.h"

namespace {
using namespace blato_test;

// Only a temporary profile and a scripted UI: the dialogs are tested without any game behind them.
class Dialogs : public ::testing::Test {
  protected:
    kit::TempProfile profile;
    kit::ScriptedUi ui;
};

TEST_F(Dialogs, TheContractDialogOffersOnlyTheFreeOptions) {
    // used[0] marks the pass as already taken, and used[1] to used[5] mark the five contracts,
    // whose buttons run from kClub upward.
    struct Case {
        std::array<BYTE, 6> used;
        int click;  // the control clicked
        int choice; // what the dialog leaves; -2: it stays open
    };
    // Cases where a used option is clicked expect -2. For example, when only the pass is used,
    // clicking pass must leave the dialog open.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, DlgObiaviavaneBla::kHeart, 2},
        {{0, 0, 0, 0, 0, 0}, DlgObiaviavaneBla::kPass, -1},
        {{0, 1, 1, 1, 1, 1}, DlgObiaviavaneBla::kPass, -1},
        {{0, 1, 1, 1, 1, 1}, DlgObiaviavaneBla::kClub, -2},
        {{1, 0, 0, 0, 0, 0}, DlgObiaviavaneBla::kPass, -2},
        {{1, 0, 0, 0, 0, 0}, DlgObiaviavaneBla::kNoTrump, 4},
    };
    for (const Case& c : cases) {
        DlgObiaviavaneBla dialog;
        dialog.m_usedOption = c.used;
        bool stayed = false;
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), CString("Bidding"));
            EXPECT_EQ(dialog.m_choice, -1);
            EXPECT_EQ(bool(d.GetDlgItem(DlgObiaviavaneBla::kPass)->IsWindowEnabled()), !c.used[0]);
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(bool(d.GetDlgItem(DlgObiaviavaneBla::kClub + k - 1)->IsWindowEnabled()),
                          !c.used[std::size_t(k)]);
            // Calling the handler directly gets past a disabled button, so the dialog itself must
            // refuse a used option.
            dialog.OnCommand(UINT(c.click)); // a click reaches the handler even on a disabled option
            stayed = dialog.IsModalRunning();
            // When the dialog is still open, Enter is tried as well; if even that does not close
            // it, the script cancels.
            if (stayed) dialog.OnOK(); // Enter
            if (dialog.IsModalRunning()) return IDCANCEL;
            return IDOK;
        };
        const int result = dialog.DoModal();
        if (c.choice == -2) {
            EXPECT_TRUE(stayed);
            // When the pass is used, Enter must not count as a pass either, so the script's
            // IDCANCEL is what DoModal returns.
            if (c.used[0]) {
                EXPECT_EQ(result, IDCANCEL) << "Enter is no second pass";
            }
        } else {
            EXPECT_FALSE(stayed);
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dialog.m_choice, c.choice);
        }
    }
}

// One dialog object is shown three times: closed by Local Game, by Exit and by Enter.
TEST_F(Dialogs, TheModeDialogOffersALocalGameOrExit) {
    IgraBlatoDlg dialog;
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Sergeant Major (3-5-8)"));
        EXPECT_EQ(d.GetDlgItemText(IgraBlatoDlg::kLocalGame), CString("Local Game"));
        EXPECT_EQ(d.GetDlgItemText(IgraBlatoDlg::kExit), CString("Exit"));
        EXPECT_FALSE(d.GetDlgItem(IgraBlatoDlg::kOnlineGame)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IgraBlatoDlg::kNetworkGame)->IsWindowEnabled());
        d.ClickButton(IgraBlatoDlg::kLocalGame);
        return IDOK;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, IgraBlatoDlg::kLocal);
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IgraBlatoDlg::kExit);
        return IDOK;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The script returns IDCANCEL, yet DoModal must return IDOK, because Enter alone closes the
    // dialog with Local Game chosen.
    ui.dialogScript = [](CDialog& d) {
        static_cast<IgraBlatoDlg&>(d).OnOK(); // Enter
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, IgraBlatoDlg::kLocal);
}
} // namespace
