// Belote for two or three inside the real window: started from the game selection with the
// given player count against the computer; the player bids `Bid` when it can and passes
// otherwise. Every dialog shown is noted by its caption.
#pragma once

#include "BelotDescription.h"
#include "DlgNaddavane.h"
#include "IgraBelotDlg.h"
#include "IzborNaIgra.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <vector>

template <class Game, int PlayersButton, int Bid> class BeloteInView : public ::testing::Test {
  protected:
    void SetUp() override {
        ui.dialogScript = [this](CDialog& d) {
            dialogs.push_back(d.GetWindowText());
            if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(BelotDescription::kButton);
            if (dynamic_cast<IgraBelotDlg*>(&d)) {
                d.ClickButton(PlayersButton);
                d.ClickButton(IgraBelotDlg::kLocalGame);
            }
            if (dynamic_cast<DlgNaddavane*>(&d))
                d.ClickButton(d.GetDlgItem(Bid)->IsWindowEnabled() ? Bid : DlgNaddavane::kPass);
            return IDOK;
        };
        shell.view->OnKeyDown(VK_F2, 1, 0);
    }
    Game& game() { return *shell.view->ActiveGameAs<Game>(); }
    template <class Condition> bool TickUntil(Condition done) { return shell.TickUntil(done); }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    std::vector<CString> dialogs;
};
