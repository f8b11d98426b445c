// How to play Schnapsen: against the computer, or online. m_choice 1 is a local game, 3 an
// online game (the network game, 2, is never offered).
#pragma once

#include "ModeDialog.h"

class IgraSantaseDlg : public ModeDialog {
  public:
    explicit IgraSantaseDlg(CWnd* parent = nullptr);

    enum Control {
        kNetworkGame = kNetworkButton,
        kOnlineGame = kOnlineButton,
        kLocalGame = kLocalButton,
        kExit = IDCANCEL
    };
    static constexpr int kLocal = 1, kNetwork = 2, kOnline = 3;

    BOOL OnInitDialog() override;
    bool OnCommand(UINT id) override;
};
