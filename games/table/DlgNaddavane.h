// The bidding dialog: the local player's bid, one of the contracts still above the highest
// bid, Double or Redouble when allowed, or Pass. A click on a bid is the bid.
#pragma once

#include "Platform.h"

class DlgNaddavane : public CDialog {
  public:
    explicit DlgNaddavane(CWnd* parent = nullptr);

    enum Control {
        kClub = 1010, // the radio group of the bids, clubs to redouble
        kDiamond = 1011,
        kHeart = 1012,
        kSpade = 1013,
        kNoTrump = 1014,
        kTrumps = 1015,
        kDouble = 1016,
        kRedouble = 1017,
        kPass = 1022,
    };

    // However it ends (a bid, Pass, Close, the window's close button), it is no longer open.
    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnPaint(CDC* dc) override;
    void OnDestroy() override;

    // Passes; also the online countdown's pass when the player's time is up.
    void OnPass();
    // Ends the open dialog as Cancel (the game was left); the choice stays a pass.
    void Close();

    // The suit symbols beside the contracts, in the dialog's pixels.
    static void DrawSuitSymbols(CDC* dc);
    // One of the symbols (0 club .. 4 no trump with the bar of its A, 5 all trumps) with its
    // top-left at origin.
    static void DrawSuitSymbol(CDC* dc, int index, POINT origin);

    BYTE m_redoubleAllowed = 0;
    BYTE m_doubleAllowed = 0;
    BYTE m_open = 0;
    int m_highest = 0; // the highest contract bid so far, 0 none to 6 all trumps
    int m_choice = -1; // -1 pass, 0..5 clubs..all trumps, 6 double, 7 redouble

  private:
    void Bid();
};
