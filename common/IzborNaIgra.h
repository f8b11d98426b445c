// The game selection: one button per game and Exit. A game button leaves its code in
// m_choice and ends with OK; Exit, Esc and the close box end with Cancel.
#pragma once

#include "MyToolTipCtrl.h"

class IzborNaIgra : public CDialog {
  public:
    explicit IzborNaIgra(CWnd* parent = nullptr);

    enum Code {
        kBelote = 1,
        kSchnapsen = 2,
        kSergeantMajor = 3,
        kBackgammon = 5,
        kBridge = 6,
        kPoker = 7,
        kOnline = 8
    };
    enum Control {
        kBelotButton = 1000,
        kSantaseButton = 1004,
        kBlatoButton = 1030,
        kTablaButton = 1083,
        kOnlineButton = 1086,
        kExitButton = 1082,
        kBridgeButton = 1084,
        kPokerButton = 1085
    };

    BOOL OnInitDialog() override;
    bool OnCommand(UINT id) override;

    int m_choice = 0;
    MyToolTipCtrl m_toolTip;
};
