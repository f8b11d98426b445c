// A game's mode dialog: how to play the chosen game. It ends with OK and leaves its choice
// in m_choice, or with Cancel, which goes back to the game selection.
#pragma once

#include "Platform.h"

class ModeDialog : public CDialog {
  public:
    using CDialog::CDialog;
    int m_choice = 0;

  protected:
    // Ends the dialog with OK and the mode chosen.
    void Choose(int mode) {
        m_choice = mode;
        EndDialog(IDOK);
    }
    // The control numbers of the mode buttons the mode dialogs share.
    enum ModeButton { kNetworkButton = 1001, kOnlineButton = 1002, kLocalButton = 1003 };
    // A mode button ends the dialog with its mode; false for any other control.
    bool ChooseByButton(UINT id, int local, int network, int online) {
        switch (int(id)) {
        case kLocalButton:
            Choose(local);
            return true;
        case kNetworkButton:
            Choose(network);
            return true;
        case kOnlineButton:
            Choose(online);
            return true;
        default:
            return false;
        }
    }
};
