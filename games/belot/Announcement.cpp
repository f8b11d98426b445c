/*
 * Builds the declaration dialog from a template made in code, and shows either the belote box
 * alone or up to two announcement boxes, each shown box starting ticked. SetData has to come
 * before the dialog opens, because OnInitDialog reads the fields it sets. DoDataExchange carries
 * the three ticks to and from m_belote, m_announce1 and m_announce2. m_open is 1 from OnInitDialog
 * until Close, which Cancel also takes.
 */
#include "Announcement.h"

#include "Main.h"

namespace {
const DialogTemplate& Layout() {
    // A function-local static, so the template is built on the first call and then lives for the
    // rest of the program.
    static const DialogTemplate t{
        "Announcement",
        116,
        63,
        "MS Sans Serif",
        8,
        {
            {Announcement::kBelote, DialogControl::CheckBox, 0, "Belote", 7, 7, 102, 10},
            {Announcement::kAnnounce1, DialogControl::CheckBox, 0, "Anounce1", 7, 19, 102, 10},
            {Announcement::kAnnounce2, DialogControl::CheckBox, 0, "Anounce2", 7, 31, 102, 10},
            {IDCANCEL, DialogControl::PushButton, 0, "Cancel", 7, 42, 50, 14},
            {IDOK, DialogControl::DefPushButton, 0, "OK", 58, 42, 50, 14},
        },
    };
    return t;
}
} // namespace

Announcement::Announcement(CWnd* parent) : CDialog(Layout(), parent) {}

void Announcement::SetData(bool beloteOffered, const CString& text1, const CString& text2) {
    m_beloteOffered = beloteOffered;
    m_text1 = text1;
    m_text2 = text2;
}

void Announcement::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kBelote, m_belote);
    DDX_Check(dx, kAnnounce1, m_announce1);
    DDX_Check(dx, kAnnounce2, m_announce2);
}

void Announcement::ShowBox(int id, bool shown, const CString& text) {
    CWnd* box = GetDlgItem(id);
    if (!box) return;
    box->EnableWindow(shown);
    box->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!shown) return;
    // An empty text keeps the caption the box already has.
    if (!text.IsEmpty()) box->SetWindowText(text);
    // Each box that is shown starts checked, so the player unticks what is not to be declared.
    CheckDlgButton(id, BST_CHECKED);
}

BOOL Announcement::OnInitDialog() {
    CDialog::OnInitDialog();
    m_open = 1;
    SetWindowText(Main::LanguageText("Announcement"));
    SetDlgItemText(kBelote, Main::LanguageText("Belote"));
    // A belote hides both announcement boxes; otherwise an announcement box shows only when its
    // text is non-empty, translated first.
    if (m_beloteOffered) {
        ShowBox(kBelote, true, CString());
        ShowBox(kAnnounce1, false, CString());
        ShowBox(kAnnounce2, false, CString());
    } else {
        ShowBox(kBelote, false, CString());
        ShowBox(kAnnounce1, !m_text1.IsEmpty(), Main::LanguageText(m_text1));
        ShowBox(kAnnounce2, !m_text2.IsEmpty(), Main::LanguageText(m_text2));
    }
    return TRUE;
}

void Announcement::OnCancel() {
    Close();
}

void Announcement::Close() {
    EndDialog(IDCANCEL);
    m_open = 0;
}
