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

    // m_choice, for 2, 3 and 4 players: against the computer, in a network, online.
    static constexpr int kTwoPlayersLocal = 1, kThreePlayersLocal = 2, kFourPlayersLocal = 3;
    static constexpr int kTwoPlayersNetwork = 4;
    static constexpr int kTwoPlayersOnline = 7, kThreePlayersOnline = 8, kFourPlayersOnline = 9;

    // 0, 1, 2 for 2, 3, 4 players; four players at first.
    int m_players = 2;

  private:
    // The mode for the marked player count, counted from its two-player code.
    void ChooseMode(int twoPlayers);
};
