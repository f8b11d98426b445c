/*
 * Asks for the old password and the new one twice, and closes with IDOK only when all three pass
 * the length limit and the account alphabet. The three strings stay in the public members after
 * the dialog ends, and the lobby reads them from there and sends them on. Each opening clears the
 * members first and translates the control texts. Save and IDOK both go through OnSave.
 */
#include "ChangePassword.h"

#include "ChatText.h"
#include "Main.h"
#include "MessageBox.h"
#include "Protocol.h"

namespace {
// The captions here are only untranslated defaults; OnInitDialog replaces each one with its
// LanguageText.
DialogTemplate ChangePasswordTemplate() {
    return {
        "Change Password",
        190,
        86,
        "MS Sans Serif",
        8,
        {
            {ChangePassword::kOldLabel, DialogControl::Static, SS_RIGHT, "Old Password", 7, 10, 70, 8},
            {ChangePassword::kOld, DialogControl::Edit, ES_PASSWORD, "", 83, 7, 100, 14},
            {ChangePassword::kNewLabel, DialogControl::Static, SS_RIGHT, "New Password", 7, 28, 70, 8},
            {ChangePassword::kNew, DialogControl::Edit, ES_PASSWORD, "", 83, 25, 100, 14},
            {ChangePassword::kRetypeLabel, DialogControl::Static, SS_RIGHT, "Retype password", 7, 46, 70, 8},
            {ChangePassword::kRetype, DialogControl::Edit, ES_PASSWORD, "", 83, 43, 100, 14},
            {ChangePassword::kSave, DialogControl::DefPushButton, 0, "Save", 27, 65, 65, 14},
            {IDCANCEL, DialogControl::PushButton, 0, "Exit", 98, 65, 65, 14},
        }};
}
} // namespace

ChangePassword::ChangePassword(CWnd* parent) : CDialog(ChangePasswordTemplate(), parent) {}

void ChangePassword::DoDataExchange(CDataExchange* dx) {
    // Each field is read into its member and limited to protocol::kNameMax characters; when
    // reading the controls fails, OnSave leaves the dialog open.
    DDX_Text(dx, kOld, m_oldPassword);
    DDV_MaxChars(dx, m_oldPassword, protocol::kNameMax);
    DDX_Text(dx, kNew, m_newPassword);
    DDV_MaxChars(dx, m_newPassword, protocol::kNameMax);
    DDX_Text(dx, kRetype, m_retypePassword);
    DDV_MaxChars(dx, m_retypePassword, protocol::kNameMax);
}

BOOL ChangePassword::OnInitDialog() {
    // Cleared before the base initialisation, so a reopened dialog starts from empty members and
    // not from the passwords of an earlier opening.
    m_oldPassword.Empty();
    m_newPassword.Empty();
    m_retypePassword.Empty();
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Change Password"));
    SetDlgItemText(kOldLabel, Main::LanguageText("Old Password"));
    SetDlgItemText(kNewLabel, Main::LanguageText("New Password"));
    SetDlgItemText(kRetypeLabel, Main::LanguageText("Retype password"));
    SetDlgItemText(kSave, Main::LanguageText("Save"));
    SetDlgItemText(IDCANCEL, Main::LanguageText("Exit"));
    return TRUE;
}

bool ChangePassword::OnCommand(UINT id) {
    // IDOK, the default action, is treated like the Save button; Exit is IDCANCEL and is left to
    // the base class.
    if (id == kSave || id == IDOK) {
        OnSave();
        return true;
    }
    return CDialog::OnCommand(id);
}

void ChangePassword::OnSave() {
    if (!UpdateData(TRUE)) return;
    // "|" would split the fields on the wire: only the account alphabet goes out.
    if (!chat_text::CheckName(m_oldPassword) || !chat_text::CheckName(m_newPassword) ||
        !chat_text::CheckName(m_retypePassword)) {
        AfxMessageBox(Main::LanguageText("Unacceptable characters in the password"));
        return;
    }
    // Reached only when all three fields passed both checks; the caller finds them in the members.
    EndDialog(IDOK);
}
