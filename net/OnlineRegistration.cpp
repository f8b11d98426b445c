/*
 * Collects a new player's registration in a dialog built from a template in code, whose English
 * texts are swapped for translated ones when it opens. OK trims the typed fields, checks them in a
 * fixed order and builds the "I" message, which the view sends with
 * OnlineClient::SendRegistration, again for each Yes the player answers. Once the data pass, the
 * dialog always ends with IDOK. m_sent then tells OnlineClient::ConnectToServer whether the
 * server's answer is awaited or the connect dialog comes back with m_server.
 */
#include "OnlineRegistration.h"

#include "ChatText.h"
#include "DlgConnect.h"
#include "Main.h"
#include "MessageBox.h"
#include "OnlineClient.h"
#include "Profile.h"
#include "Protocol.h"

namespace {
DialogTemplate RegistrationTemplate() {
    using R = OnlineRegistration;
    auto label = [](int id, const char* text, int y) {
        // Labels sit 3 units lower than their 14-unit-high edit so their text lines up with the
        // edit's. The rows are 18 units apart.
        return DialogItem{id, DialogControl::Static, SS_RIGHT, text, 7, y + 3, 70, 8};
    };
    auto edit = [](int id, DWORD style, int y) {
        return DialogItem{id, DialogControl::Edit, style, "", 83, y, 110, 14};
    };
    return {"Online Registration",
            200,
            190,
            "MS Sans Serif",
            8,
            {
                label(R::kGameNumberLabel, "Game Number", 7),
                edit(R::kGameNumber, ES_READONLY, 7),
                label(R::kFirstLabel, "First Name", 25),
                edit(R::kFirstName, 0, 25),
                label(R::kLastLabel, "Last Name", 43),
                edit(R::kLastName, 0, 43),
                label(R::kEmailLabel, "Email", 61),
                edit(R::kEmail, 0, 61),
                label(R::kUserLabel, "Username", 79),
                edit(R::kUsername, 0, 79),
                label(R::kPasswordLabel, "Password", 97),
                edit(R::kPassword, ES_PASSWORD, 97),
                label(R::kRetypeLabel, "Retype password", 115),
                edit(R::kRetype, ES_PASSWORD, 115),
                label(R::kServerLabel, "Server", 133),
                {R::kServer, DialogControl::ComboBox, CBS_DROPDOWN, "", 83, 133, 110, 48},
                {IDOK, DialogControl::DefPushButton, 0, "Registration", 33, 166, 65, 14},
                {IDCANCEL, DialogControl::PushButton, 0, "Exit", 104, 166, 65, 14},
            }};
}

CString Tr(const char* text) {
    return Main::LanguageText(text);
}
} // namespace

// The template is built on each construction.
OnlineRegistration::OnlineRegistration(CWnd* parent) : CDialog(RegistrationTemplate(), parent) {}

void OnlineRegistration::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kGameNumber, m_gameNumber);
    DDX_Text(dx, kFirstName, m_firstName);
    // The DDV limits fail UpdateData(TRUE) in OnOK, so the dialog stays open until the text fits.
    DDV_MaxChars(dx, m_firstName, 20);
    DDX_Text(dx, kLastName, m_lastName);
    DDV_MaxChars(dx, m_lastName, 20);
    DDX_Text(dx, kEmail, m_email);
    DDV_MaxChars(dx, m_email, 50);
    DDX_Text(dx, kUsername, m_username);
    DDV_MaxChars(dx, m_username, protocol::kNameMax);
    DDX_Text(dx, kPassword, m_password);
    DDV_MaxChars(dx, m_password, protocol::kNameMax);
    DDX_Text(dx, kRetype, m_retypePassword);
    DDV_MaxChars(dx, m_retypePassword, protocol::kNameMax);
    DDX_CBString(dx, kServer, m_server);
}

BOOL OnlineRegistration::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Tr("Online Registration"));
    const std::pair<int, const char*> texts[] = {
        {kGameNumberLabel, "Game Number"},
        {kFirstLabel, "First Name"},
        {kLastLabel, "Last Name"},
        {kEmailLabel, "Email"},
        {kUserLabel, "Username"},
        {kPasswordLabel, "Password"},
        {kRetypeLabel, "Retype password"},
        {kServerLabel, "Server"},
        {IDOK, "Registration"},
        {IDCANCEL, "Exit"},
    };
    for (const auto& [id, text] : texts)
        SetDlgItemText(id, Tr(text));
    // Each opening starts the game number at zero and the send result at false.
    m_gameNumber = 0;
    // A server kept from an earlier opening stays, so a failed try reopens on the same server.
    if (m_server.IsEmpty())
        m_server = platform::GetProfileString("Options", "server", CString(DlgConnect::kDefaultServer));
    m_sent = false;
    UpdateData(FALSE);
    return TRUE;
}

bool OnlineRegistration::CheckChar(char16_t c) {
    return chat_text::CheckNameChar(c);
}

bool OnlineRegistration::CheckString(const CString& text) {
    return chat_text::CheckName(text);
}

bool OnlineRegistration::CheckEmail(const CString& text) {
    const int len = text.GetLength();
    if (len < 6 || text.Find(u' ') >= 0) return false;
    int count = 0;
    int at = 0;
    for (int i = 1; i <= len - 5; ++i)
        if (text[i] == u'@') ++count, at = i;
    if (count != 1) return false;
    int dot = -1;
    for (int i = at; i <= len - 3; ++i)
        if (text[i] == u'.') dot = i;
    return dot >= 0 && dot >= len - 4;
}

// Returns the first failing check's untranslated text, or an empty string when all pass.
CString OnlineRegistration::CheckData() const {
    if (m_firstName.IsEmpty()) return "Please enter a first name";
    if (m_lastName.IsEmpty()) return "Please enter a last name";
    if (m_email.IsEmpty()) return "Please enter a Email";
    if (!CheckEmail(m_email)) return "Please enter a valid Email";
    if (m_username.IsEmpty()) return "Please enter a Username";
    if (m_password.IsEmpty()) return "Please enter a Password";
    if (m_password != m_retypePassword)
        return "The second password that you provided is different from the first one";
    if (!CheckString(m_username)) return "Unacceptable characters in the username";
    if (!CheckString(m_password)) return "Unacceptable characters in the password";
    // "|" ends a field on the wire: the other fields may not hold one either.
    if (m_firstName.Find(u'|') >= 0 || m_lastName.Find(u'|') >= 0 || m_email.Find(u'|') >= 0)
        return "Unacceptable characters";
    return CString();
}

CString OnlineRegistration::Message() const {
    // Every field, the last included, ends in "|". The game number goes as decimal text.
    return "I" + m_firstName + "|" + m_lastName + "|" + m_email + "|" + m_username + "|" + m_password + "|" +
           CString(std::to_string(m_gameNumber)) + "|" + Main::GetVersionNumber() + "|" +
           Main::GetLanguage() + "|";
}

void OnlineRegistration::OnOK() {
    // A failed exchange leaves the dialog open with the library's own message.
    if (!UpdateData(TRUE)) return;
    for (CString* field : {&m_firstName, &m_lastName, &m_email, &m_username, &m_password})
        field->Trim();
    // The trimmed values are shown in the controls and read back, so the DDV limits check what is
    // sent.
    UpdateData(FALSE);
    UpdateData(TRUE);
    const CString problem = CheckData();
    if (!problem.IsEmpty()) {
        // OnOK translates the English key here.
        AfxMessageBox(Tr(problem.ToUtf8().c_str()));
        return;
    }
    // Yes tries the same server again; No gives up, and the connect dialog comes back.
    while (m_view && !(m_sent = m_view->SendRegistration(m_server, Message())))
        if (AfxMessageBox(Tr("No connection with server") + "! ", MB_YESNO | MB_ICONQUESTION,
                          Tr("Connect to Server") + "...") != IDYES)
            break;
    // Reached with m_sent false when the player gave up or no view is set.
    EndDialog(IDOK);
}
