// How to play Bridge: against the computer, or online (the online button stays disabled).
// m_choice is the mode: 1 against the computer, 3 online.
#pragma once

#include "ModeDialog.h"

class IgraBridge : public ModeDialog {
  public:
    explicit IgraBridge(CWnd* parent = nullptr);

    enum Control { kNetworkGame = 1001, kOnlineGame = 1002, kLocalGame = 1003 };
    static constexpr int kLocalMode = 1, kOnlineMode = 3;

    BOOL OnInitDialog() override;
    bool OnCommand(UINT id) override;
};
