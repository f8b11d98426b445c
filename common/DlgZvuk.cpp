/*
 * Turns game sounds on or off and keeps the stereo setting, both stored under Options. Two icons
 * share one spot, and ShowIcon shows the one matching the sound box whenever it changes. The
 * stereo box is hidden, but OnOK still writes its state: the stored value when the language has
 * stereo sounds, otherwise 0.
 */
#include "DlgZvuk.h"

#include "Main.h"

namespace {
DialogTemplate SoundTemplate() {
    return {"Sound",
            156,
            46,
            "MS Sans Serif",
            8,
            {
                {DlgZvuk::kSound, DialogControl::CheckBox, 0, "Sound", 8, 15, 45, 10},
                {DlgZvuk::kIconOn, DialogControl::Icon, 0, "340", 60, 9, 21, 20},
                {DlgZvuk::kIconOff, DialogControl::Icon, 0, "341", 60, 9, 21, 20},
                {DlgZvuk::kStereo, DialogControl::CheckBox, 0, "Stereo", 7, 15, 37, 10},
                {DlgZvuk::kDownload, DialogControl::PushButton, 0, "Download", 104, 7, 45, 14},
                {IDOK, DialogControl::DefPushButton, 0, "Save", 104, 13, 45, 14},
            }};
}
} // namespace

DlgZvuk::DlgZvuk(CWnd* parent) : CDialog(SoundTemplate(), parent) {}

BOOL DlgZvuk::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Sound"));
    SetDlgItemText(kSound, Main::LanguageText("Sound"));
    SetDlgItemText(kStereo, Main::LanguageText("Stereo"));
    SetDlgItemText(kDownload, Main::LanguageText("Download"));
    SetDlgItemText(IDOK, Main::LanguageText("Save"));
    UpdateData(FALSE); // binds the two boxes

    // A missing entry means sound on; any stored value other than 1 shows as off.
    m_zvuk = platform::GetProfileInt("Options", "zvuk[0]", 1);
    ShowIcon(m_zvuk == 1);
    m_checkZvuk.SetCheck(m_zvuk == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (Main::HaveStereoSounds()) {
        m_stereo = platform::GetProfileInt("Options", "stereo", 1);
        m_checkStereo.SetCheck(m_stereo == 1 ? BST_CHECKED : BST_UNCHECKED);
    } else {
        // Without stereo sounds the box is disabled and unchecked, so Save stores 0.
        m_checkStereo.EnableWindow(FALSE);
        m_stereo = 0;
        m_checkStereo.SetCheck(BST_UNCHECKED);
    }
    m_checkStereo.ShowWindow(SW_HIDE);
    if (CWnd* download = GetDlgItem(kDownload)) download->ShowWindow(SW_HIDE);
    return TRUE;
}

void DlgZvuk::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kStereo, m_checkStereo);
    DDX_Control(dx, kSound, m_checkZvuk);
}

void DlgZvuk::ShowIcon(bool on) {
    if (CWnd* icon = GetDlgItem(kIconOn)) icon->ShowWindow(on ? SW_SHOW : SW_HIDE);
    if (CWnd* icon = GetDlgItem(kIconOff)) icon->ShowWindow(on ? SW_HIDE : SW_SHOW);
}

bool DlgZvuk::OnCommand(UINT id) {
    if (int(id) == kSound) {
        // Handled here instead of by the base dialog, so only the icon changes until Save.
        ShowIcon(m_checkZvuk.GetCheck() == BST_CHECKED);
        return true;
    }
    if (int(id) == kStereo) return true; // the box is hidden
    return CDialog::OnCommand(id);
}

void DlgZvuk::OnOK() {
    // Read straight from the boxes, which are bound as controls rather than as values, so no
    // UpdateData is needed.
    m_zvuk = m_checkZvuk.GetCheck() == BST_CHECKED ? 1 : 0;
    m_stereo = m_checkStereo.GetCheck() == BST_CHECKED ? 1 : 0;
    platform::WriteProfileInt("Options", "zvuk[0]", m_zvuk);
    platform::WriteProfileInt("Options", "stereo", m_stereo);
    EndDialog(IDOK);
}
