// The result of a Schnapsen deal: both players' deal points and game points. The game fills
// the members before it shows the dialog; Details shows the deal's cards trick by trick.
#pragma once

#include "DlgDetails.h"
#include "Platform.h"

#include <array>

class DlgRezultatSantase : public CDialog {
  public:
    explicit DlgRezultatSantase(CWnd* parent = nullptr);

    enum Control {
        kName1 = 1114,
        kName2 = 1115,
        kDealPoints1 = 1068,
        kDealPoints2 = 1069,
        kTotal = 1095,
        kGamePoints1 = 1056,
        kGamePoints2 = 1057,
        kDetails = 1097
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnDetails();

    int m_dealPoints1 = 0, m_dealPoints2 = 0;
    int m_gamePoints1 = 0, m_gamePoints2 = 0;
    CString m_name1, m_name2;
    std::array<int, 13> m_koiVzema{};
    std::array<int, 25> m_izigraniKarti{};
    DlgDetails m_details{this};
};
