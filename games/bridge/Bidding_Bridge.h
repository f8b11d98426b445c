// The local player's call in the Bridge auction: one of the bids above the highest bid so
// far, Pass, Double or Redouble. The caller gives the highest bid in m_strain and m_level
// and reads the call from the flags and the same two fields afterwards.
#pragma once

#include "Platform.h"

class Bidding_Bridge : public CDialog {
  public:
    explicit Bidding_Bridge(CWnd* parent = nullptr);

    enum Control { kPass = 1000, kDouble = 1124, kRedouble = 1125 };
    static constexpr int kStrains = 5, kLevels = 7;
    // The radio button of the bid of strain 1..5 (clubs .. no trump) and level 1..7; 0 otherwise.
    static int BidButton(int strain, int level);
    // The first radio button of a strain's column.
    static int ColumnStart(int strain) { return BidButton(strain, 1); }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnPaint(CDC* dc) override;

    void OnBid(int strain, int level);
    void OnPass();
    void OnDouble();
    void OnRedouble();

    // Marked level (0..6) of each strain's column, -1 none.
    int m_clubs = -1;
    int m_diamonds = -1;
    int m_hearts = -1;
    int m_spades = -1;
    int m_noTrump = -1;
    bool m_redouble = false;
    bool m_double = false;
    bool m_pass = false;
    int m_strain = 0; // in: the highest bid so far (0 none); out: the call
    int m_level = 0;
};
