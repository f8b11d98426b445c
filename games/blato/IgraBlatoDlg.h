// How to play Sergeant Major: only against the computer. m_choice 1 is a local game.
#pragma once

#include "ModeDialog.h"

class IgraBlatoDlg : public ModeDialog {
  public:
    explicit IgraBlatoDlg(CWnd* parent = nullptr);

    enum Control {
        kNetworkGame = kNetworkButton,
        kOnlineGame = kOnlineButton,
        kLocalGame = kLocalButton,
        kExit = IDCANCEL
    };
    static constexpr int kLocal = 1, kNetwork = 2, kOnline = 3;

    BOOL OnInitDialog() override;
    bool OnCommand(UINT id) override;
    void OnOK() override; // Enter: the one game offered, a local game
};
