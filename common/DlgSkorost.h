// The Speed dialog: the card flight step ("Speed[1]") and the three game timers
// ("Speed[2]" to "Speed[4]", tenths of a second).
#pragma once

#include "Platform.h"

class DlgSkorost : public CDialog {
  public:
    explicit DlgSkorost(CWnd* parent = nullptr);

    enum Control {
        kAnimationGroup = 1100,
        kMinMax = 1080,
        kSpeed1 = 1025,
        kSpin1 = 1047,
        kBiddingGroup = 1101,
        kUnit2 = 1116,
        kSpeed2 = 1026,
        kSpin2 = 1048,
        kReleaseGroup = 1102,
        kUnit3 = 1117,
        kSpeed3 = 1021,
        kSpin3 = 1049,
        kGatheringGroup = 1096,
        kUnit4 = 1118,
        kSpeed4 = 1022,
        kSpin4 = 1050,
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDeltaPos(int id) override;

    int m_speed1 = 0;
    CString m_minMax;
    int m_speed2 = 0;
    int m_speed3 = 0;
    int m_speed4 = 0;

  private:
    // "Min." at the lowest step, "Max." at the highest, nothing between.
    void UpdateMinMax();
};
