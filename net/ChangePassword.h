// "Change Password": the old password and the new one twice. The lobby sends them; the
// server decides.
#pragma once

#include "CDialog.h"

class ChangePassword : public CDialog {
  public:
    explicit ChangePassword(CWnd* parent = nullptr);

    enum Control {
        kOld = 1025,
        kNew = 1026,
        kRetype = 1021,
        kSave = 1161,
        kOldLabel = 1162,
        kNewLabel = 1163,
        kRetypeLabel = 1164
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnSave();

    CString m_oldPassword;
    CString m_newPassword;
    CString m_retypePassword;
};
