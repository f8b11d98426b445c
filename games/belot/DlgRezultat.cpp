/*
 * Builds in code the three Belote result dialogs (four players in two teams, two players, three
 * players) and ties each one to its members. Each template lays out a row of four read-only edits
 * per player (name, belote, two announcements) inside frames, plus total and result edits.
 * DoDataExchange binds the members to those ids, so a template id and its DDX call must stay
 * equal. OnInitDialog replaces the captions with translated texts. The shared OnCommand catches
 * Details, which hands the deal's trick winners and played cards to the dialog's own DlgDetails
 * and shows it modally.
 */
#include "DlgRezultat.h"

#include "BelotDescription.h"
#include "Main.h"

namespace {
// Every field is a bordered, read-only edit: these dialogs only show what the game put into the
// members.
constexpr DWORD kShow = ES_READONLY | WS_BORDER;

// A display edit, 12 units high unless cy is given.
DialogItem Edit(int id, int x, int y, int cx, int cy = 12) {
    return {id, DialogControl::Edit, kShow, "", x, y, cx, cy};
}
// An untitled group box with id -1, drawn as a border around a row or block.
DialogItem Frame(int x, int y, int cx, int cy) {
    return {-1, DialogControl::GroupBox, 0, "", x, y, cx, cy};
}

// A row of a player: name, belote, first and second announcement.
void Row(std::vector<DialogItem>& items, const int ids[4], int x0, int yName, int y) {
    // Columns start 0, 60, 103 and 161 units right of x0, so with x0 = 15 the belote edit sits at
    // 75 and the second announcement at 176. Only the name may take its own y, as the bottom seat
    // of the two-player sheet does (name at 50, the rest at 52).
    const int xs[4] = {x0, x0 + 60, x0 + 103, x0 + 161};
    const int widths[4] = {55, 35, 54, 54};
    for (int i = 0; i < 4; ++i)
        items.push_back(Edit(ids[i], xs[i], i == 0 ? yName : y, widths[i]));
}

// Players 1 and 3 share the top frame and total 1054, and players 2 and 4 share the bottom frame
// and total 1055, matching m_dealPoints1 and m_dealPoints2. The bottom line shows the two game
// points on either side of a '_' static, then the result text.
DialogTemplate FourPlayers() {
    DialogTemplate t{"Scoring", 300, 190, "Arial Black", 10, {}};
    auto& items = t.items;
    items = {{IDOK, DialogControl::DefPushButton, 0, "OK", 257, 173, 37, 13},
             {DealResultDialog::kDetails, DialogControl::PushButton, 0, "Details", 257, 158, 37, 13},
             Frame(4, 0, 292, 76),
             Frame(9, 4, 237, 33),
             Frame(9, 39, 237, 33),
             Frame(4, 79, 292, 76),
             Frame(8, 83, 238, 33),
             Frame(8, 116, 238, 33),
             Frame(73, 8, 168, 25),
             Frame(73, 43, 168, 25),
             Frame(73, 86, 168, 25),
             Frame(73, 119, 168, 25)};
    // The name, belote and two announcement ids of each seat; the same ids appear in
    // DoDataExchange and in the greying table of OnInitDialog.
    const int seat1[4] = {1053, 1029, 1030, 1031}, seat3[4] = {1024, 1032, 1033, 1034};
    const int seat2[4] = {1027, 1035, 1036, 1037}, seat4[4] = {1028, 1038, 1039, 1040};
    Row(items, seat1, 15, 17, 17);
    Row(items, seat3, 15, 51, 51);
    Row(items, seat2, 15, 94, 95);
    Row(items, seat4, 15, 127, 128);
    items.push_back({1089, DialogControl::GroupBox, 0, "Total", 251, 20, 40, 36});
    items.push_back(Edit(1054, 255, 35, 34));
    items.push_back({1090, DialogControl::GroupBox, 0, "Total", 251, 97, 40, 36});
    items.push_back(Edit(1055, 254, 111, 34));
    items.push_back({1091, DialogControl::Static, 0, "Result :", 6, 166, 38, 8});
    items.push_back(Edit(1056, 53, 166, 21));
    items.push_back({-1, DialogControl::Static, 0, "_", 77, 163, 12, 11});
    items.push_back(Edit(1057, 90, 166, 23));
    items.push_back(Edit(1051, 113, 165, 144));
    return t;
}

// Two rows and one Total box that holds both deal points (1068, 1069); the button captioned Exit
// here gets the translated 'OK' when the dialog opens.
DialogTemplate TwoPlayers() {
    DialogTemplate t{"Result", 286, 101, "Arial Black", 10, {}};
    auto& items = t.items;
    items = {{DealResultDialog::kDetails, DialogControl::DefPushButton, 0, "Details", 246, 72, 37, 13},
             {IDOK, DialogControl::DefPushButton, 0, "Exit", 246, 86, 37, 13},
             Frame(9, 0, 229, 33),
             Frame(8, 39, 230, 33),
             Frame(70, 4, 163, 25),
             Frame(70, 43, 163, 25)};
    const int seat1[4] = {1053, 1029, 1030, 1031}, seat2[4] = {1027, 1035, 1036, 1037};
    Row(items, seat1, 13, 13, 13);
    Row(items, seat2, 13, 50, 52);
    items.push_back({1095, DialogControl::GroupBox, 0, "Total", 243, 0, 40, 71});
    items.push_back(Edit(1068, 250, 13, 26));
    items.push_back(Edit(1069, 249, 51, 29));
    items.push_back({1092, DialogControl::Static, 0, "Result :", 9, 81, 42, 8});
    items.push_back(Edit(1071, 61, 81, 21));
    items.push_back({-1, DialogControl::Static, 0, "_", 85, 78, 12, 11});
    items.push_back(Edit(1072, 98, 81, 23));
    items.push_back(Edit(1051, 127, 80, 117));
    return t;
}

// Three rows; each player has his own deal points in the Total box (1068 to 1070) and game points
// in the Scoring box (1071 to 1073). The close button is IDCANCEL, not IDOK.
DialogTemplate ThreePlayers() {
    DialogTemplate t{"Scoring", 329, 136, "Arial Black", 10, {}};
    auto& items = t.items;
    items = {{IDCANCEL, DialogControl::DefPushButton, 0, "EXIT", 289, 119, 37, 13},
             {DealResultDialog::kDetails, DialogControl::PushButton, 0, "Details", 246, 119, 37, 13},
             Frame(9, 4, 229, 33),
             Frame(8, 43, 230, 33),
             Frame(9, 83, 229, 33),
             Frame(70, 8, 163, 25),
             Frame(70, 47, 163, 25),
             Frame(70, 87, 162, 25)};
    const int seat1[4] = {1053, 1029, 1030, 1031}, seat2[4] = {1027, 1035, 1036, 1037};
    const int seat3[4] = {1024, 1032, 1033, 1034};
    Row(items, seat1, 13, 17, 17);
    Row(items, seat2, 13, 54, 56);
    Row(items, seat3, 13, 95, 95);
    items.push_back({1095, DialogControl::GroupBox, 0, "Total", 243, 4, 40, 112});
    items.push_back(Edit(1068, 250, 17, 26));
    items.push_back(Edit(1069, 249, 55, 29));
    items.push_back(Edit(1070, 250, 95, 29));
    items.push_back({1091, DialogControl::GroupBox, 0, "Scoring", 287, 4, 40, 112});
    items.push_back(Edit(1071, 294, 22, 21));
    items.push_back(Edit(1072, 293, 52, 23));
    items.push_back(Edit(1073, 294, 97, 23));
    items.push_back(Edit(1051, 9, 120, 228));
    return t;
}

// Opens the details of a deal of `cards` cards.
template <std::size_t N>
void ShowDetails(DlgDetails& details, const GameRow& game, const std::array<int, 9>& winners,
                 const std::array<int, N>& cards) {
    details.SetGame(game);
    // Both arrays are cleared first because the same details member is filled for every showing.
    // For four players (N = 33), cards 1..32 are copied and 33..52 stay 0, as do tricks 9..18;
    // index 0 of each array stays 0.
    details.m_koiVzema.fill(0);
    details.m_izigraniKarti.fill(0);
    for (int t = 1; t <= 8; ++t)
        details.m_koiVzema[std::size_t(t)] = winners[std::size_t(t)];
    for (std::size_t n = 1; n < N; ++n)
        details.m_izigraniKarti[n] = cards[n];
    details.DoModal();
}
} // namespace

// Only the Details id is handled here; any other id goes to CDialog's handling.
bool DealResultDialog::OnCommand(UINT id) {
    if (int(id) != kDetails) return CDialog::OnCommand(id);
    OnDetails();
    return true;
}

// Every announcement starts as counted, so a box is greyed only when the game sets its flag to 0.
DlgRezultat::DlgRezultat(CWnd* parent) : DealResultDialog(FourPlayers(), parent) {
    for (auto& seat : m_counted)
        seat = {1, 1};
}

BOOL DlgRezultat::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Scoring"));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    SetDlgItemText(kDetails, Main::LanguageText("Details"));
    SetDlgItemText(1089, Main::LanguageText("Total"));
    SetDlgItemText(1090, Main::LanguageText("Total"));
    SetDlgItemText(1091, Main::LanguageText("Scoring") + " :");
    // Announcements that did not count are greyed out, for this showing only.
    const int boxes[5][2] = {{0, 0}, {1030, 1031}, {1036, 1037}, {1033, 1034}, {1039, 1040}};
    // boxes[seat] holds that seat's first and second announcement edit (row 0 is unused); for
    // example, m_counted[3][1] == 0 disables 1034.
    for (int seat = 1; seat <= 4; ++seat)
        for (int i = 0; i < 2; ++i)
            if (m_counted[std::size_t(seat)][std::size_t(i)] == 0)
                GetDlgItem(boxes[seat][i])->EnableWindow(FALSE);
    // The flags are reset after use, so they must be set again before each showing that should
    // grey anything.
    for (auto& seat : m_counted)
        seat = {1, 1};
    m_busy = 0;
    return TRUE;
}

void DlgRezultat::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1029, m_belote1);
    DDX_Text(dx, 1035, m_belote2);
    DDX_Text(dx, 1032, m_belote3);
    DDX_Text(dx, 1038, m_belote4);
    DDX_Text(dx, 1056, m_gamePoints1);
    DDX_Text(dx, 1057, m_gamePoints2);
    DDX_Text(dx, 1051, m_resultText);
    DDX_Text(dx, 1053, m_name1);
    DDX_Text(dx, 1027, m_name2);
    DDX_Text(dx, 1024, m_name3);
    DDX_Text(dx, 1028, m_name4);
    DDX_Text(dx, 1054, m_dealPoints1);
    DDX_Text(dx, 1055, m_dealPoints2);
    DDX_Text(dx, 1030, m_obiava1a);
    DDX_Text(dx, 1039, m_obiava4a);
    DDX_Text(dx, 1036, m_obiava2a);
    DDX_Text(dx, 1033, m_obiava3a);
    DDX_Text(dx, 1031, m_obiava1b);
    DDX_Text(dx, 1037, m_obiava2b);
    DDX_Text(dx, 1034, m_obiava3b);
    DDX_Text(dx, 1040, m_obiava4b);
}

// m_busy is 1 while the modal details dialog is open; OnInitDialog also clears it.
void DlgRezultat::OnDetails() {
    m_busy = 1;
    ShowDetails(m_details, BelotDescription::kBelot4, m_koiVzema, m_izigraniKarti);
    m_busy = 0;
}

DlgRezultatB2P::DlgRezultatB2P(CWnd* parent) : DealResultDialog(TwoPlayers(), parent) {}

BOOL DlgRezultatB2P::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Scoring"));
    SetDlgItemText(kDetails, Main::LanguageText("Details"));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    SetDlgItemText(1095, Main::LanguageText("Total"));
    SetDlgItemText(1092, Main::LanguageText("Scoring") + " :");
    return TRUE;
}

// The two-player ids for totals (1068, 1069) and game points (1071, 1072) differ from the
// four-player sheet's 1054..1057, so the two sets of DDX calls are not interchangeable.
void DlgRezultatB2P::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1029, m_belote1);
    DDX_Text(dx, 1035, m_belote2);
    DDX_Text(dx, 1071, m_gamePoints1);
    DDX_Text(dx, 1072, m_gamePoints2);
    DDX_Text(dx, 1053, m_name1);
    DDX_Text(dx, 1027, m_name2);
    DDX_Text(dx, 1068, m_dealPoints1);
    DDX_Text(dx, 1069, m_dealPoints2);
    DDX_Text(dx, 1030, m_obiava1a);
    DDX_Text(dx, 1036, m_obiava2a);
    DDX_Text(dx, 1031, m_obiava1b);
    DDX_Text(dx, 1037, m_obiava2b);
    DDX_Text(dx, 1051, m_resultText);
}

// Sixteen cards, two players over eight tricks; this dialog keeps no busy flag.
void DlgRezultatB2P::OnDetails() {
    ShowDetails(m_details, BelotDescription::kBelot2, m_koiVzema, m_izigraniKarti);
}

DlgRezultatB3P::DlgRezultatB3P(CWnd* parent) : DealResultDialog(ThreePlayers(), parent) {}

// The Details button keeps the template's caption; 1091 is the Scoring group box here, not a
// static.
BOOL DlgRezultatB3P::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Scoring"));
    SetDlgItemText(IDCANCEL, Main::LanguageText("Exit"));
    SetDlgItemText(1095, Main::LanguageText("Total"));
    SetDlgItemText(1091, Main::LanguageText("Scoring"));
    return TRUE; // the Details button keeps its own text
}

void DlgRezultatB3P::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1053, m_name1);
    DDX_Text(dx, 1024, m_name3);
    DDX_Text(dx, 1027, m_name2);
    DDX_Text(dx, 1029, m_belote1);
    DDX_Text(dx, 1035, m_belote2);
    DDX_Text(dx, 1032, m_belote3);
    DDX_Text(dx, 1071, m_gamePoints1);
    DDX_Text(dx, 1072, m_gamePoints2);
    DDX_Text(dx, 1073, m_gamePoints3);
    DDX_Text(dx, 1068, m_dealPoints1);
    DDX_Text(dx, 1069, m_dealPoints2);
    DDX_Text(dx, 1070, m_dealPoints3);
    DDX_Text(dx, 1030, m_obiava1a);
    DDX_Text(dx, 1036, m_obiava2a);
    DDX_Text(dx, 1033, m_obiava3a);
    DDX_Text(dx, 1031, m_obiava1b);
    DDX_Text(dx, 1037, m_obiava2b);
    DDX_Text(dx, 1034, m_obiava3b);
    DDX_Text(dx, 1051, m_resultText);
}

// Twenty-four cards, three players over eight tricks, with index 0 unused.
void DlgRezultatB3P::OnDetails() {
    ShowDetails(m_details, BelotDescription::kBelot3, m_koiVzema, m_izigraniKarti);
}
