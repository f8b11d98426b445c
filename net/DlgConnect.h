// "Connect to Server": user name, password and server before every login, with the roads to
// registration, the online help and the forgotten-password page. The password is kept only
// in the desktop keyring, and only when Save is ticked.
#pragma once

#include "CDialog.h"

class DlgConnect : public CDialog {
  public:
    explicit DlgConnect(CWnd* parent = nullptr);

    enum Control {
        kUser = 1025,
        kPassword = 1026,
        kServer = 1027,
        kSave = 1056,
        kHelp = 1029,
        kRegistration = 1000,
        kForgotPassword = 1023,
        kUserLabel = 1060,
        kPasswordLabel = 1062,
        kServerLabel = 1063
    };
    // The address used while the profile names no server.
    static constexpr const char* kDefaultServer = "127.0.0.1";
    // The keyring entry of the saved password.
    static constexpr const char* kKeyringKey = "online-password";

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnOK() override;

    void OnConnect();
    void OnRegistration();
    void OnOnlineHelp();

    CString m_state;
    CString m_user;
    CString m_password;
    CString m_server;
    int m_save = 0;
    // The next opening shows the members as they are instead of the profile's values (back
    // from a registration that could not reach its server); cleared by that opening.
    bool m_keepTyped = false;

  private:
    // Keeps or forgets the password in the keyring; tells once per run when there is none.
    void KeepPassword();
    bool m_toldNoKeyring = false;
};
