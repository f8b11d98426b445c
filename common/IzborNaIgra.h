// The game selection: one button per game and Exit. A game button leaves its code in
// m_choice and ends with OK; Exit, Esc and the close box end with Cancel.
#pragma once

#include "GameDescription.h"
#include "MyToolTipCtrl.h"

#include <span>

class IzborNaIgra : public CDialog {
  public:
    // One button for each of the games, from their descriptions: the shown ones in a column in
    // the order given, then Online Game and Exit; the others are there but never visible.
    explicit IzborNaIgra(std::span<const GameDescription* const> games, CWnd* parent = nullptr);

    enum Code { kOnline = 8 };
    enum Control { kOnlineButton = 1086, kExitButton = 1082 };

    BOOL OnInitDialog() override;
    bool OnCommand(UINT id) override;

    int m_choice = 0;
    MyToolTipCtrl m_toolTip;

  private:
    std::span<const GameDescription* const> m_games;
};
