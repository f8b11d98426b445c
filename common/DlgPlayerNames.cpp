/*
 * Edits the names of seats 1 to 4 and, when the language offers two voices, a man's or woman's
 * voice for each seat, storing them under Options in the profile. OnInitDialog reads the stored
 * values, moves or hides controls for two or three seats, and pushes the values into the controls.
 * DoDataExchange binds ten edits and four radio groups to the members. OnOK reads them back,
 * checks the four names with IsValidName, and writes them.
 */
#include "DlgPlayerNames.h"

#include "HostName.h"
#include "Main.h"

namespace {
constexpr DWORD kEdit = ES_CENTER | WS_BORDER;

DialogTemplate NamesTemplate() {
    using D = DlgPlayerNames;
    return {"Players Names",
            203,
            105,
            "MS Sans Serif",
            8,
            {
                {IDOK, DialogControl::DefPushButton, 0, "Save", 160, 7, 36, 14},
                {D::kName1, DialogControl::Edit, kEdit, "", 71, 70, 60, 14},
                {D::kName2, DialogControl::Edit, kEdit, "", 121, 40, 60, 14},
                {D::kName3, DialogControl::Edit, kEdit, "", 72, 7, 60, 14},
                {D::kName4, DialogControl::Edit, kEdit, "", 22, 40, 60, 14},
                {D::kMan1, DialogControl::RadioButton, WS_GROUP, "Man", 55, 88, 30, 10},
                {D::kWoman1, DialogControl::RadioButton, 0, "Woman", 104, 88, 41, 10},
                {D::kMan2, DialogControl::RadioButton, WS_GROUP, "Man", 109, 57, 30, 10},
                {D::kWoman2, DialogControl::RadioButton, 0, "Woman", 155, 57, 41, 10},
                {D::kMan3, DialogControl::RadioButton, WS_GROUP, "Man", 55, 24, 30, 10},
                {D::kWoman3, DialogControl::RadioButton, 0, "Woman", 105, 24, 41, 10},
                {D::kMan4, DialogControl::RadioButton, WS_GROUP, "Man", 7, 57, 30, 10},
                {D::kWoman4, DialogControl::RadioButton, 0, "Woman", 51, 57, 41, 10},
                {D::kName5, DialogControl::Edit, kEdit | WS_HIDDEN, "", 147, 78, 40, 14},
                {D::kName6, DialogControl::Edit, kEdit | WS_HIDDEN, "", 151, 78, 40, 14},
                {D::kName7, DialogControl::Edit, kEdit | WS_HIDDEN, "", 158, 78, 40, 14},
                {D::kName8, DialogControl::Edit, kEdit | WS_HIDDEN, "", 153, 78, 40, 14},
                {D::kName9, DialogControl::Edit, kEdit | WS_HIDDEN, "", 151, 75, 40, 14},
                {D::kName10, DialogControl::Edit, kEdit | WS_HIDDEN, "", 154, 77, 40, 14},
            }};
}

constexpr int kRadios[] = {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017};
} // namespace

DlgPlayerNames::DlgPlayerNames(CWnd* parent) : CDialog(NamesTemplate(), parent) {}

// Rejects a name longer than maxLen and any ';', code below 0x20 or DEL (0x7f): "Ann;B" fails on
// its ';', an 11-letter name on its length, and an empty name passes.
bool DlgPlayerNames::IsValidName(const CString& name, int maxLen) {
    if (name.GetLength() > maxLen) return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto c = name[i];
        if (c == u';' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

void DlgPlayerNames::Place(int id, int left, int top, int right, int bottom) {
    // Takes right and bottom edges and converts them to the width and height MoveWindow wants:
    // (176, 45, 266, 69) gives 90 by 24. A missing control is skipped.
    if (CWnd* control = GetDlgItem(id)) control->MoveWindow(left, top, right - left, bottom - top, TRUE);
}

void DlgPlayerNames::Hide(int id) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

BOOL DlgPlayerNames::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Players Names"));
    SetDlgItemText(IDOK, Main::LanguageText("Save"));

    CString host = platform::HostName(9);
    // An empty host name falls back to "Player".
    if (host.IsEmpty()) host = "Player";
    // Stored names are cut to 10 characters so that they pass the DDV_MaxChars check on the first
    // Save.
    m_name1 = platform::GetProfileString("Options", "Name[1]", host).Left(kMaxName);
    m_name2 =
        platform::GetProfileString("Options", "Name[2]", Main::LanguageText("Computer2")).Left(kMaxName);
    m_name3 =
        platform::GetProfileString("Options", "Name[3]", Main::LanguageText("Computer3")).Left(kMaxName);
    m_name4 =
        platform::GetProfileString("Options", "Name[4]", Main::LanguageText("Computer4")).Left(kMaxName);

    // Decided once per opening; OnOK stores voices only when this was true.
    m_voicesShown = Main::GetVoices() == 2;
    if (m_seatCount == 3) {
        Place(kName2, 176, 45, 266, 69);
        Place(kMan2, 156, 72, 225, 96);
        Place(kWoman2, 225, 72, 294, 96);
        Place(kName3, 36, 45, 126, 69);
        Place(kMan3, 16, 72, 85, 96);
        Place(kWoman3, 85, 72, 154, 96);
        Hide(kName4);
        // Hiding seat 4's buttons matters only when voices are shown; otherwise every radio button
        // is hidden below.
        if (m_voicesShown) Hide(kMan4), Hide(kWoman4);
    } else if (m_seatCount == 2) {
        Place(kName2, 106, 10, 196, 33);
        Place(kMan2, 86, 37, 166, 61);
        Place(kWoman2, 155, 37, 235, 61);
        Hide(kName4);
        Hide(kName3);
        if (m_voicesShown)
            for (int id : {kMan3, kWoman3, kMan4, kWoman4})
                Hide(id);
    }
    if (m_voicesShown) {
        // DDX_Radio counts from each group's first button, Man: 0 is Man and 1 Woman, so by
        // default seat 3 is a woman and the others men.
        m_voice1 = platform::GetProfileInt("Options", "pl1s", 0);
        m_voice2 = platform::GetProfileInt("Options", "pl2s", 0);
        m_voice3 = platform::GetProfileInt("Options", "pl3s", 1);
        m_voice4 = platform::GetProfileInt("Options", "pl4s", 0);
        for (int i = 0; i < 8; ++i)
            SetDlgItemText(kRadios[i], Main::LanguageText(i % 2 == 0 ? "Man" : "Woman"));
    } else {
        // Without voices the members stay -1, which leaves every button of each group unchecked.
        for (int id : kRadios)
            Hide(id);
    }
    UpdateData(FALSE);
    return TRUE;
}

void DlgPlayerNames::DoDataExchange(CDataExchange* dx) {
    // The six hidden extra edits are exchanged too, with the same 10-character limit, though none
    // of them is stored.
    CString* names[] = {&m_name1, &m_name2, &m_name3, &m_name4, &m_name5,
                        &m_name6, &m_name7, &m_name8, &m_name9, &m_name10};
    const int ids[] = {kName1, kName2, kName3, kName4, kName5, kName6, kName7, kName8, kName9, kName10};
    for (int i = 0; i < 10; ++i) {
        DDX_Text(dx, ids[i], *names[i]);
        DDV_MaxChars(dx, *names[i], kMaxName);
    }
    DDX_Radio(dx, kMan1, m_voice1);
    DDX_Radio(dx, kMan2, m_voice2);
    DDX_Radio(dx, kMan3, m_voice3);
    DDX_Radio(dx, kMan4, m_voice4);
}

void DlgPlayerNames::OnOK() {
    // Keeps the dialog open when any edit holds more than 10 characters.
    if (!UpdateData(TRUE)) return;
    const CString* names[] = {&m_name1, &m_name2, &m_name3, &m_name4};
    const int ids[] = {kName1, kName2, kName3, kName4};
    for (int i = 0; i < 4; ++i)
        if (!IsValidName(*names[i])) {
            AfxMessageBox(Main::LanguageText("A name cannot contain \";\" or control characters."),
                          MB_OK | MB_ICONWARNING);
            // Focus goes to the first bad name so the user sees which seat to correct; nothing is
            // written in that case.
            if (CWnd* edit = GetDlgItem(ids[i])) edit->SetFocus();
            return;
        }
    // Names are written only once all four have passed, so a rejected Save leaves the profile as
    // it was.
    for (int i = 0; i < 4; ++i)
        platform::WriteProfileString("Options", CString("Name[") + IntToString(i + 1) + "]", *names[i]);
    // The voices are stored only when the dialog offered them.
    if (m_voicesShown) {
        const int voices[] = {m_voice1, m_voice2, m_voice3, m_voice4};
        for (int i = 0; i < 4; ++i)
            platform::WriteProfileInt("Options", CString("pl") + IntToString(i + 1) + "s", voices[i]);
    }
    EndDialog(IDOK);
}
