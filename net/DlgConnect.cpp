/*
 * Collects the login data. When Connect succeeds, it writes the server, the save choice and, if
 * Save is ticked, the name to the profile, keeps or forgets the password in the keyring, and
 * closes with IDOK. Each opening fills the fields from the profile and the keyring unless
 * m_keepTyped asks to keep what the members hold. Registration also closes the dialog through the
 * base OK path, but leaves m_state as "registration", which a Connect never sets because each
 * opening empties it. Help and Forgot your password both open the same help page.
 */
#include "DlgConnect.h"

#include "ChatText.h"
#include "Controls.h"
#include "Keyring.h"
#include "Main.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Protocol.h"
#include "WebPage.h"

#include <utility>

namespace {
DialogTemplate ConnectTemplate() {
    return {"Connect to Server",
            237,
            98,
            "MS Sans Serif",
            8,
            {
                {DlgConnect::kUserLabel, DialogControl::Static, SS_RIGHT, "Username", 7, 17, 45, 8},
                {DlgConnect::kUser, DialogControl::Edit, 0, "", 60, 14, 75, 14},
                {DlgConnect::kPasswordLabel, DialogControl::Static, SS_RIGHT, "Password", 7, 36, 45, 8},
                {DlgConnect::kPassword, DialogControl::Edit, ES_PASSWORD, "", 60, 35, 75, 14},
                {DlgConnect::kServerLabel, DialogControl::Static, SS_RIGHT, "Server", 7, 56, 45, 8},
                {DlgConnect::kServer, DialogControl::ComboBox, CBS_DROPDOWN, "", 60, 56, 75, 48},
                {DlgConnect::kSave, DialogControl::CheckBox, 0, "Save", 14, 78, 41, 10},
                {IDOK, DialogControl::DefPushButton, 0, "Connect", 60, 77, 75, 14},
                {DlgConnect::kHelp, DialogControl::PushButton, 0, "Help", 141, 14, 89, 14},
                {DlgConnect::kRegistration, DialogControl::PushButton, 0, "Registration", 141, 35, 89, 14},
                {DlgConnect::kForgotPassword, DialogControl::PushButton, 0, "Forgot your password", 141, 56,
                 89, 14},
                {IDCANCEL, DialogControl::PushButton, 0, "Exit", 141, 77, 89, 14},
            }};
}

CString Tr(const char* text) {
    return Main::LanguageText(text);
}
} // namespace

DlgConnect::DlgConnect(CWnd* parent) : CDialog(ConnectTemplate(), parent) {}

void DlgConnect::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kUser, m_user);
    DDV_MaxChars(dx, m_user, protocol::kNameMax);
    DDX_Text(dx, kPassword, m_password);
    DDV_MaxChars(dx, m_password, protocol::kNameMax);
    // The server is a drop-down box whose typed or chosen text goes to m_server. m_save follows
    // the Save check box and is 1 when it is ticked.
    DDX_CBString(dx, kServer, m_server);
    DDX_Check(dx, kSave, m_save);
}

BOOL DlgConnect::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Tr("Connect to Server"));
    const std::pair<int, const char*> texts[] = {
        {kHelp, "Help"},
        {kRegistration, "Registration"},
        {kForgotPassword, "Forgot your password"},
        {IDCANCEL, "Exit"},
        {IDOK, "Connect"},
        {kUserLabel, "Username"},
        {kPasswordLabel, "Password"},
        {kServerLabel, "Server"},
        {kSave, "Save"},
    };
    for (const auto& [id, text] : texts)
        SetDlgItemText(id, Tr(text));
    // A profile flag of "1" greys out the Registration button.
    if (platform::GetProfileString("Options", "online_registration", CString()) == "1")
        GetDlgItem(kRegistration)->EnableWindow(FALSE);
    // Reads and clears m_keepTyped in one step, so only the opening right after it was set keeps
    // the typed values.
    if (!std::exchange(m_keepTyped, false)) {
        m_server = platform::GetProfileString("Options", "server", CString(kDefaultServer));
        // This only raises m_save: a profile value other than "1" leaves whatever m_save already
        // held.
        if (platform::GetProfileString("Options", "save", CString()) == "1") m_save = 1;
        if (m_save == 1) {
            m_user = platform::GetProfileString("Options", "username", CString());
            CString saved;
            // Any keyring result other than Ok leaves the password empty, so the player types it
            // again.
            m_password =
                platform::ReadSecret(kKeyringKey, saved) == platform::KeyringResult::Ok ? saved : CString();
        }
    }
    m_state.Empty();
    UpdateData(FALSE);
    return TRUE;
}

bool DlgConnect::OnCommand(UINT id) {
    switch (id) {
    case kHelp:
    case kForgotPassword:
        OnOnlineHelp();
        return true;
    case kRegistration:
        OnRegistration();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

void DlgConnect::OnOK() {
    OnConnect();
}

void DlgConnect::OnConnect() {
    // If reading the controls fails, the dialog simply stays open.
    if (!UpdateData(TRUE)) return;
    // The checks run in order and only the first problem is reported. An empty name is reported
    // before an empty password or bad characters.
    if (m_user.IsEmpty()) {
        AfxMessageBox(Tr("Please enter a Username"));
    } else if (m_password.IsEmpty()) {
        AfxMessageBox(Tr("Please enter a Password"));
    } else if (!chat_text::CheckName(m_user)) {
        // "|" ends a field on the wire; only the account alphabet can log in.
        AfxMessageBox(Tr("Unacceptable characters in the username"));
    } else if (!chat_text::CheckName(m_password)) {
        AfxMessageBox(Tr("Unacceptable characters in the password"));
    } else {
        platform::WriteProfileString("Options", "server", m_server);
        // Without Save, the last saved name stays in the profile; only the save flag changes to 0.
        if (m_save == 1) platform::WriteProfileString("Options", "username", m_user);
        platform::WriteProfileString("Options", "save", m_save == 1 ? "1" : "0");
        // With Save unticked this removes any stored password, so unticking the box forgets the
        // password at the next login.
        KeepPassword();
        UpdateData(FALSE);
        EndDialog(IDOK);
        return;
    }
    // Every refusal writes the members back to the controls and leaves the dialog open.
    UpdateData(FALSE);
}

void DlgConnect::KeepPassword() {
    const platform::KeyringResult result =
        m_save == 1 ? platform::StoreSecret(kKeyringKey, m_password) : platform::RemoveSecret(kKeyringKey);
    // Only an Unavailable result while saving is reported, and only once per dialog object. A
    // failed removal or any other store result passes silently.
    if (result != platform::KeyringResult::Unavailable || m_save != 1 || m_toldNoKeyring) return;
    m_toldNoKeyring = true;
    AfxMessageBox(Tr("The password cannot be saved: no keyring is available"));
}

void DlgConnect::OnRegistration() {
    m_state = "registration";
    // This path skips OnConnect, so none of its checks or profile writes run.
    CDialog::OnOK();
}

void DlgConnect::OnOnlineHelp() {
    // The help page path starts with the translated "htmldir" text.
    OpenWebPage(this, Tr("htmldir") + "online_game_help.html");
}
