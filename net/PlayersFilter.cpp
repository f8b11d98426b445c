/*
 * Edits the profile's "ignore" list, kept under Options as names that each end with ';'.
 * OnInitDialog splits the stored string into the list box. Add and Delete change only the list
 * box, and m_name goes between the edit box and the code through DoDataExchange. Save, and OK
 * through OnOK, joins the list back into one string, writes it and ends the dialog with IDOK.
 */
#include "PlayersFilter.h"

#include "Controls.h"
#include "Main.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Protocol.h"
#include "Trace.h"

namespace {
// The captions here are English; OnInitDialog replaces them with translations once the window
// exists.
DialogTemplate FilterTemplate() {
    return {"Ignore Players",
            170,
            134,
            "MS Sans Serif",
            8,
            {
                {PlayersFilter::kName, DialogControl::Edit, 0, "", 7, 7, 90, 14},
                {PlayersFilter::kList, DialogControl::ListBox, WS_BORDER, "", 7, 25, 90, 102},
                {PlayersFilter::kAdd, DialogControl::PushButton, 0, "Add", 106, 7, 57, 14},
                {PlayersFilter::kDelete, DialogControl::PushButton, 0, "Delete", 106, 25, 57, 14},
                {PlayersFilter::kSave, DialogControl::DefPushButton, 0, "Save", 106, 95, 57, 14},
                {IDCANCEL, DialogControl::PushButton, 0, "Exit", 106, 113, 57, 14},
            }};
}

// Valid only while the dialog's window exists, because it looks the control up by its id each
// time.
CListBox* List(const CDialog& d) {
    return static_cast<CListBox*>(d.GetDlgItem(PlayersFilter::kList));
}
} // namespace

PlayersFilter::PlayersFilter(CWnd* parent) : CDialog(FilterTemplate(), parent) {}

void PlayersFilter::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kName, m_name);
    // Names are limited to kNameMax (10), the longest account name.
    DDV_MaxChars(dx, m_name, protocol::kNameMax);
}

BOOL PlayersFilter::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Ignore Players"));
    SetDlgItemText(kAdd, Main::LanguageText("Add"));
    SetDlgItemText(kDelete, Main::LanguageText("Delete"));
    SetDlgItemText(kSave, Main::LanguageText("Save"));
    SetDlgItemText(IDCANCEL, Main::LanguageText("Exit"));
    CString s = platform::GetProfileString("Options", "ignore", CString());
    TRACE("\n ignore: %s", s.ToUtf8().c_str());
    CListBox* list = List(*this);
    // Each name ends with ';'. For example, "ann;bob;" gives "ann", then "bob", and leaves s
    // empty. Any text after the last ';' is not loaded.
    for (int end = s.Find(u';'); end >= 0; end = s.Find(u';')) {
        list->AddString(s.Left(end));
        s = s.Mid(end + 1);
    }
    UpdateData(FALSE);
    return TRUE;
}

bool PlayersFilter::OnCommand(UINT id) {
    switch (id) {
    case kAdd:
        OnAdd();
        return true;
    case kDelete:
        OnDelete();
        return true;
    case kSave:
        OnSave();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

void PlayersFilter::OnOK() {
    OnSave();
}

void PlayersFilter::OnAdd() {
    // Fails and stops here when the length check in DoDataExchange refuses the typed name.
    if (!UpdateData(TRUE)) return;
    CListBox* list = List(*this);
    if (m_name.Find(u';') >= 0) {
        // ";" ends a name in the stored list.
        AfxMessageBox(Main::LanguageText("Unacceptable characters"));
        return;
    }
    if (!m_name.IsEmpty()) {
        list->AddString(m_name);
        m_name.Empty();
    }
    // Selects the last entry, which is the new one. On an empty list the index is -1, which leaves
    // no entry selected.
    list->SetCurSel(list->GetCount() - 1);
    UpdateData(FALSE);
}

void PlayersFilter::OnDelete() {
    UpdateData(TRUE);
    CListBox* list = List(*this);
    // Nothing is deleted when no entry is selected.
    if (const int selected = list->GetCurSel(); selected != LB_ERR) list->DeleteString(selected);
    UpdateData(FALSE);
}

void PlayersFilter::OnSave() {
    UpdateData(TRUE);
    CListBox* list = List(*this);
    CString joined;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString name;
        list->GetText(i, name);
        // Every name gets a ';' after it, the last one too, which is the form the loop in
        // OnInitDialog splits.
        joined += name + ";";
    }
    platform::WriteProfileString("Options", "ignore", joined);
    UpdateData(FALSE);
    EndDialog(IDOK);
}
