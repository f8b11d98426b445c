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
};
