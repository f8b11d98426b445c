// How to play Belote: against the computer or online, with two, three or four players.
#pragma once

#include "ModeDialog.h"

class IgraBelotDlg : public ModeDialog {
  public:
    explicit IgraBelotDlg(CWnd* parent = nullptr);

    enum Control {
        kNetworkGame = 1001,
        kOnlineGame = 1002,
        kLocalGame = 1003,
        kTwoPlayers = 1010,
        kThreePlayers = 1011,
        kFourPlayers = 1012,
        kPlayersGroup = 1060,
        kExit = 1082
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;

    // m_choice: 1..3 against the computer, 7..9 online, for 2..4 players (base + m_players).
    // 0, 1, 2 for 2, 3, 4 players; four players at first.
    int m_players = 2;

  private:
    void ChooseMode(int base);
};
