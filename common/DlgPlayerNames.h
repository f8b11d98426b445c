// The Players Names dialog: the names of seats 1 to 4 ("Name[1]" … "Name[4]") and, when the
// language has both a man's and a woman's voice, the voice of each seat ("pl1s" … "pl4s").
// The edits sit like the seats at the table; two and three seats have their own layouts.
#pragma once

#include "Platform.h"

class DlgPlayerNames : public CDialog {
  public:
    explicit DlgPlayerNames(CWnd* parent = nullptr);

    enum Control {
        kName1 = 1025,
        kName2 = 1026,
        kName3 = 1021,
        kName4 = 1022,
        kMan1 = 1010,
        kWoman1 = 1011,
        kMan2 = 1012,
        kWoman2 = 1013,
        kMan3 = 1014,
        kWoman3 = 1015,
        kMan4 = 1016,
        kWoman4 = 1017,
        kName5 = 1023,
        kName6 = 1027,
        kName7 = 1131,
        kName8 = 1132,
        kName9 = 1133,
        kName10 = 1134,
    };
    static constexpr int kMaxName = 10;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    // A name as it can be stored: at most 10 characters, none of them ";" (it separates
    // the records of the score history) or a control character.
    static bool IsValidName(const CString& name, int maxLen = kMaxName);

    CString m_name1, m_name2, m_name3, m_name4;
    int m_voice1 = -1, m_voice2 = -1, m_voice3 = -1, m_voice4 = -1;
    CString m_name5, m_name6, m_name7, m_name8, m_name9, m_name10;
    // Seats of the running game, set by the caller: 2 and 3 choose their layouts.
    int m_seatCount = 4;

  private:
    void Place(int id, int left, int top, int right, int bottom);
    void Hide(int id);
    // The voice buttons were shown in this opening, so Save stores the voices.
    bool m_voicesShown = false;
};
