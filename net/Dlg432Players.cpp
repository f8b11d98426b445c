/*
 * Runs the creator's waiting room, with one combo box per other seat. Each box starts with only
 * "Computer", gains names as players ask to join and loses them when they leave. m_seatName,
 * indexed by seat number 2 to 4, mirrors what each box shows, and Seat keeps the two in step.
 * m_playerCount picks the layout: 4 uses all three boxes with each name in one seat only, 3 uses
 * seats 2 and 3, and any other value uses seat 2 alone. m_open is set by OnInitDialog and cleared
 * on every way out, so join and leave notices after closing do nothing.
 */
#include "Dlg432Players.h"

#include "Controls.h"
#include "Main.h"
#include "Protocol.h"

namespace {
DialogTemplate RoomTemplate() {
    const DWORD off = WS_HIDDEN | WS_DISABLED;
    return {"",
            241,
            130,
            "MS Sans Serif",
            8,
            {
                {Dlg432Players::kSeat3, DialogControl::ComboBox, off, "", 86, 7, 60, 50},
                {Dlg432Players::kSeat4, DialogControl::ComboBox, off, "", 18, 54, 60, 50},
                {Dlg432Players::kSeat2, DialogControl::ComboBox, off, "", 155, 55, 60, 50},
                {Dlg432Players::kUserName, DialogControl::Edit, ES_CENTER | ES_READONLY | WS_BORDER, "", 86,
                 87, 60, 14},
                {Dlg432Players::kIgnore, DialogControl::PushButton, 0, "Ignore Players", 7, 109, 77, 14},
                {IDOK, DialogControl::DefPushButton, WS_DISABLED, "Start", 157, 109, 77, 14},
                {IDCANCEL, DialogControl::PushButton, 0, "Exit", 184, 7, 50, 14},
            }};
}

constexpr int kJoinSound = 1112;
} // namespace

Dlg432Players::Dlg432Players(CWnd* parent) : CDialog(RoomTemplate(), parent) {}

CComboBox* Dlg432Players::SeatBox(int seat) const {
    // Any other seat number gives id 0; Selected checks the resulting pointer, and every other
    // caller passes only seats 2 to 4.
    const int id = seat == 2 ? kSeat2 : seat == 3 ? kSeat3 : seat == 4 ? kSeat4 : 0;
    return static_cast<CComboBox*>(GetDlgItem(id));
}

CString Dlg432Players::Selected(int seat) const {
    CString text;
    if (CComboBox* box = SeatBox(seat)) box->GetLBText(box->GetCurSel(), text);
    return text;
}

void Dlg432Players::Seat(int seat, const CString& name) {
    m_seatName[std::size_t(seat)] = name;
    // The box selects the entry whose text equals name exactly. m_seatName takes the name whether
    // or not the box holds it.
    if (CComboBox* box = SeatBox(seat)) box->SetCurSel(box->FindStringExact(-1, name));
}

void Dlg432Players::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kUserName, m_userName);
    DDV_MaxChars(dx, m_userName, protocol::kNameMax);
}

BOOL Dlg432Players::OnInitDialog() {
    CDialog::OnInitDialog();
    // Stays set until OnStart or OnCancel clears it.
    m_open = 1;
    SetDlgItemText(IDCANCEL, Main::LanguageText("Exit"));
    SetDlgItemText(IDOK, Main::LanguageText("Start"));
    SetDlgItemText(kIgnore, Main::LanguageText("Ignore Players"));
    SetWindowText(Main::LanguageText(m_caption));
    // Seat numbers to enable and show; 0 fills the unused places.
    std::array<int, 3> shown{};
    if (m_playerCount == 4) {
        shown = {2, 3, 4};
    } else if (m_playerCount == 3) {
        // With three players the two boxes move level with each other, seat 2 on the right and
        // seat 3 on the left. With two players seat 2 moves to the top.
        SeatBox(2)->MoveWindow(220, 57, 90, 16);
        SeatBox(3)->MoveWindow(20, 57, 90, 16);
        shown = {2, 3, 0};
    } else {
        SeatBox(2)->MoveWindow(130, 7, 95, 20);
        shown = {2, 0, 0};
    }
    for (int seat : shown)
        if (seat) {
            SeatBox(seat)->EnableWindow(TRUE);
            SeatBox(seat)->ShowWindow(SW_SHOW);
        }
    // All three boxes are reset, hidden ones too, so every m_seatName entry starts as Computer and
    // UpdateStart sees no player.
    for (int seat = 2; seat <= 4; ++seat) {
        SeatBox(seat)->ResetContent();
        SeatBox(seat)->AddString(kComputer);
        Seat(seat, kComputer);
    }
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

bool Dlg432Players::OnCommand(UINT id) {
    if (id == kIgnore) {
        OnIgnorePlayers();
        return true;
    }
    return CDialog::OnCommand(id);
}

void Dlg432Players::OnOK() {
    OnStart();
}

void Dlg432Players::OnCancel() {
    m_open = 0;
    CDialog::OnCancel();
}

void Dlg432Players::Close() {
    OnCancel();
}

void Dlg432Players::UpdateStart() {
    UpdateData(TRUE);
    bool anyone = false;
    for (int seat = 2; seat <= 4; ++seat)
        anyone = anyone || m_seatName[std::size_t(seat)] != kComputer;
    GetDlgItem(IDOK)->EnableWindow(anyone);
    UpdateData(FALSE);
}

void Dlg432Players::AddPlayer(const CString& name) {
    if (!m_open || !GetSafeHwnd()) return; // the room has closed: the wish is dropped
    UpdateData(TRUE);
    // Four players: the name is offered in every box and takes the first seat still on Computer.
    // When all three seats are taken, it is only listed.
    if (m_playerCount == 4) {
        for (int seat = 2; seat <= 4; ++seat)
            SeatBox(seat)->AddString(name);
        for (int seat = 2; seat <= 4; ++seat)
            if (m_seatName[std::size_t(seat)] == kComputer) {
                Seat(seat, name);
                break;
            }
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    } else if (m_playerCount == 2) {
        // Two players: Computer leaves the box as soon as someone asks to join, so seat 2 can then
        // only hold players. The first player to ask takes the seat; later ones are only listed.
        CComboBox* box = SeatBox(2);
        if (const int computer = box->FindStringExact(-1, kComputer); computer >= 0)
            box->DeleteString(computer);
        box->AddString(name);
        if (m_seatName[2] == kComputer) Seat(2, name);
        // Selects the seat's name again after the list has changed.
        Seat(2, m_seatName[2]);
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    }
    m_sound.Play(kJoinSound, "center", 0, 0);
    UpdateData(FALSE);
}

void Dlg432Players::RemovePlayer(CString name) {
    if (!m_open || !GetSafeHwnd()) return;
    if (m_playerCount == 4) {
        // Each seat showing the leaver goes back to Computer before the name is taken out of every
        // box.
        for (int seat = 2; seat <= 4; ++seat)
            if (Selected(seat) == name) Seat(seat, kComputer);
        for (int seat = 2; seat <= 4; ++seat) {
            CComboBox* box = SeatBox(seat);
            if (const int i = box->FindStringExact(-1, name); i >= 0) box->DeleteString(i);
        }
    } else if (m_playerCount == 2) {
        // Seat 2 falls back to "Computer" when its player left; Start needs an opponent.
        CComboBox* box = SeatBox(2);
        box->AddString(kComputer);
        if (const int i = box->FindStringExact(-1, name); i >= 0) box->DeleteString(i);
        // Only a leaver who held the seat makes it fall back; otherwise the seated player stays
        // selected.
        if (m_seatName[2] == name) m_seatName[2] = kComputer;
        Seat(2, m_seatName[2]);
        if (box->GetCount() < 2 || m_seatName[2] == kComputer) GetDlgItem(IDOK)->EnableWindow(FALSE);
    }
    m_sound.Play(kJoinSound, "center", 0, 0);
}

void Dlg432Players::OnSelChange(int id) {
    if (id == kSeat2)
        OnSelchangeSeat(2);
    else if (id == kSeat3)
        OnSelchangeSeat(3);
    else if (id == kSeat4)
        OnSelchangeSeat(4);
}

void Dlg432Players::OnSelchangeSeat(int seat) {
    UpdateData(TRUE);
    const CString chosen = Selected(seat);
    // With three or four seats, a name chosen here is taken out of any other seat that shows it,
    // so one player never holds two seats, while Computer may repeat. For example, if seat 3 shows
    // p1 and seat 2 picks p1, seat 3 goes back to Computer.
    if (m_playerCount != 2) {
        // The other seats in the order the table gives for each box.
        const std::array<int, 2> others = seat == 2   ? std::array<int, 2>{3, 4}
                                          : seat == 3 ? std::array<int, 2>{2, 4}
                                                      : std::array<int, 2>{3, 2};
        for (int other : others)
            if (Selected(other) == chosen) Seat(other, kComputer);
    }
    // Stored after the other seats are settled, then UpdateStart decides about Start. For two
    // players, the next line sets Start from seat 2 alone.
    m_seatName[std::size_t(seat)] = chosen;
    UpdateStart();
    if (m_playerCount == 2) GetDlgItem(IDOK)->EnableWindow(m_seatName[2] != kComputer);
    UpdateData(FALSE);
}

void Dlg432Players::OnStart() {
    UpdateData(FALSE);
    // Cleared before the dialog ends, so join notices arriving afterwards are dropped.
    m_open = 0;
    CDialog::OnOK();
}

void Dlg432Players::OnIgnorePlayers() {
    m_filter.DoModal();
    // Main reloads the ignore list after the filter dialog closes, whatever the filter dialog
    // returned.
    if (m_main) m_main->LoadIgnoreList();
}
