// "Online Registration": a new account's form. On Registration the form is checked, the
// connection opened and the registration sent; the server's answer arrives as "M".
#pragma once

#include "CDialog.h"

class OnlineClient;

class OnlineRegistration : public CDialog {
  public:
    explicit OnlineRegistration(CWnd* parent = nullptr);

    enum Control {
        kGameNumber = 1018,
        kFirstName = 1021,
        kLastName = 1022,
        kEmail = 1023,
        kUsername = 1019,
        kPassword = 1020,
        kRetype = 1024,
        kServer = 1141,
        kFirstLabel = 1201,
        kLastLabel,
        kEmailLabel,
        kUserLabel,
        kPasswordLabel,
        kRetypeLabel,
        kServerLabel,
        kGameNumberLabel
    };

    // The view, and the server the player typed in the connect dialog: the form starts
    // with it.
    void SetView(OnlineClient* view, const CString& server) {
        m_view = view;
        m_server = server;
    }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    // The first rule the form breaks, as its message key; "" when the form is acceptable.
    CString CheckData() const;
    static bool CheckEmail(const CString& text);
    static bool CheckString(const CString& text);
    static bool CheckChar(char16_t c);
    // The registration message as it goes on the wire.
    CString Message() const;

    int m_gameNumber = 0;
    CString m_firstName;
    CString m_lastName;
    CString m_email;
    CString m_username;
    CString m_password;
    CString m_retypePassword;
    CString m_server;
    OnlineClient* m_view = nullptr;
    // The registration went out on the last OK; false after Exit or when the player gave up
    // on a server that could not be reached.
    bool m_sent = false;
};
