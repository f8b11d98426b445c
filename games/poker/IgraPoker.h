// How many seats the Poker table has: 2 to 6 (the counts with a deal order and a layout).
// Local Game ends with OK (m_choice 1) and keeps the marked count in m_players; Exit keeps
// the last confirmed count.
#pragma once

#include "ModeDialog.h"

class IgraPoker : public ModeDialog {
  public:
    explicit IgraPoker(CWnd* parent = nullptr);

    enum Control {
        kNetworkGame = 1001,
        kOnlineGame = 1002,
        kLocalGame = 1003,
        kTwoSeats = 1010, // the radio group 1010..1014, 2..6 seats
        kSixSeats = 1014,
        kSeatsGroup = 1060,
        kExit = 1082
    };
    static constexpr int kLocalMode = 1;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;

    // Index of the marked seat count: 0..4 for 2..6 seats; six seats at first.
    int m_players = 4;
};
