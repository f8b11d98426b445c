// The Statistics dialog: the score history of one game, its wins and losses, and Delete.
#pragma once

#include "Platform.h"

class DlgStatistika : public CDialog {
  public:
    explicit DlgStatistika(CWnd* parent = nullptr);

    enum Control {
        kDelete = 1160,
        kList = 1024,
        kWinsLabel = 1092,
        kWins = 1025,
        kLossesLabel = 1093,
        kLosses = 1026
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnDelete();

    int m_wins = 0;
    int m_losses = 0;
    CString m_gameKey;
};
