// The result of a Sergeant Major deal: each player's tricks less the quota. The game fills
// the members and shows the dialog; the dialog computes nothing.
#pragma once

#include "Platform.h"

#include <array>

class DlgRezultatBlato : public CDialog {
  public:
    explicit DlgRezultatBlato(CWnd* parent = nullptr);

    enum Control {
        kResult1 = 1025,
        kResult2 = 1026,
        kResult3 = 1021,
        kName1 = 1119,
        kName2 = 1120,
        kName3 = 1121
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    int m_result1 = 0, m_result2 = 0, m_result3 = 0;
    std::array<CString, 4> m_names;
};
