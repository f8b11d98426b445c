// "Ignore Players": edits the profile's list of names whose join wishes are refused.
#pragma once

#include "CDialog.h"

class PlayersFilter : public CDialog {
  public:
    explicit PlayersFilter(CWnd* parent = nullptr);

    enum Control { kName = 1025, kList = 1024, kAdd = 1000, kDelete = 1023, kSave = 1029 };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnOK() override;

    void OnAdd();
    void OnDelete();
    void OnSave();

    CString m_name;
};
