/*
 * Runs the lobby: the list of open games, the lobby chat, and the buttons to create a game, join
 * one or change the password. The games live in m_games, fixed rows of creator, game, players,
 * status and rating, where an empty creator marks a free row. The Add, Update and Delete calls
 * edit those rows, and RefreshList rebuilds the visible list from them through the two filters. A
 * click records a row in m_selection, which Join turns into a lobby code in m_action. Create takes
 * its code from the radio group the same way, and both end the dialog with IDOK and m_open
 * cleared.
 */
#include "DlgOnline.h"

#include "ChatText.h"
#include "Main.h"
#include "MessageBox.h"
#include "Protocol.h"
#include "Trace.h"
#include "WebPage.h"
#include "WireLink.h"

namespace {
CString Tr(const char* text) {
    return Main::LanguageText(text);
}

DialogTemplate LobbyTemplate() {
    // Belote for three and for two players and Backgammon are hidden and disabled but still part
    // of the radio group, which keeps their places in kCreateCodes.
    const DWORD off = WS_HIDDEN | WS_DISABLED;
    return {
        "Online Game",
        408,
        287,
        "MS Sans Serif",
        8,
        {
            {DlgOnline::kFilterLabel, DialogControl::Static, SS_RIGHT, "Filter", 39, 8, 35, 8},
            {DlgOnline::kGameFilter, DialogControl::ComboBox, 0, "", 79, 7, 80, 60},
            {DlgOnline::kStatusFilter, DialogControl::ComboBox, 0, "", 206, 7, 80, 60},
            {DlgOnline::kList, DialogControl::ListView, WS_BORDER, "", 7, 21, 310, 175},
            {DlgOnline::kSelectLabel, DialogControl::Static, SS_CENTER, "", 56, 199, 223, 8},
            {DlgOnline::kChatView, DialogControl::Edit, ES_MULTILINE | ES_READONLY, "", 7, 208, 311, 56},
            {DlgOnline::kChatInput, DialogControl::Edit, 0, "", 7, 266, 261, 14},
            {DlgOnline::kSend, DialogControl::DefPushButton, 0, "Send", 271, 266, 50, 14},
            {IDCANCEL, DialogControl::PushButton, 0, "Exit", 326, 266, 75, 14},
            {DlgOnline::kCreateGroup, DialogControl::GroupBox, 0, "Create a game", 320, 7, 84, 86},
            {DlgOnline::kBelot4, DialogControl::RadioButton, WS_GROUP, "", 324, 17, 77, 10},
            {DlgOnline::kBelot3, DialogControl::RadioButton, off, "", 324, 241, 77, 10},
            {DlgOnline::kBelot2, DialogControl::RadioButton, off, "", 324, 235, 77, 10},
            {DlgOnline::kSantase, DialogControl::RadioButton, 0, "Schnapsen (66)", 324, 32, 77, 10},
            {DlgOnline::kTabla, DialogControl::RadioButton, off, "Backgammon", 324, 247, 77, 10},
            {DlgOnline::kCreate, DialogControl::PushButton, 0, "Create", 322, 77, 80, 14},
            {DlgOnline::kJoin, DialogControl::PushButton, 0, "Join", 322, 98, 80, 14},
            {DlgOnline::kHelp, DialogControl::PushButton, 0, "Help", 322, 120, 80, 14},
            {DlgOnline::kChangePasswordButton, DialogControl::PushButton, 0, "Change Password", 322, 141, 80,
             14},
            {DlgOnline::kPlayersLabel, DialogControl::Static, SS_CENTER, "Online Players", 323, 219, 73, 8},
            {DlgOnline::kPlayersOnline, DialogControl::Static, SS_CENTER, "", 323, 233, 73, 8},
        }};
}

// The lobby code that creates an online game (its row; rows are in kind order).
constexpr std::string_view Create(protocol::OnlineGameKind kind) {
    return protocol::kOnlineGames[std::size_t(kind)].create;
}

// The create choices in the order of the radio group, and the lobby code of each.
constexpr std::string_view kCreateCodes[] = {Create(protocol::OnlineGameKind::Belote4), "B3", "B2",
                                             Create(protocol::OnlineGameKind::Schnapsen),
                                             Create(protocol::OnlineGameKind::Backgammon)};

// A lobby title, and the join code chosen when the selected row's Game column reads that title.
struct JoinCode {
    CString title;
    std::string_view code;
};
} // namespace

DlgOnline::DlgOnline(CWnd* parent) : CDialog(LobbyTemplate(), parent) {}

CString DlgOnline::Title(const char* key) {
    return Tr(key);
}

CString DlgOnline::BeloteTitle(int players) {
    // For example, 4 gives translated "Belote", then " 4 ", then translated "Players". The same
    // text serves as the radio caption, the filter entry and a title OnJoin can match.
    return Tr("Belote") + " " + CString(std::to_string(players)) + " " + Tr("Players");
}

void DlgOnline::SetView(WireLink* view, const CString& userName) {
    m_view = view;
    m_userName = userName;
}

void DlgOnline::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kChatView, m_chatView);
    DDX_Control(dx, kStatusFilter, m_statusFilter);
    DDX_Control(dx, kGameFilter, m_gameFilter);
    DDX_Control(dx, kList, m_list);
    DDX_Text(dx, kChatInput, m_chatInput);
    DDV_MaxChars(dx, m_chatInput, protocol::kChatMax);
    // m_createChoice is the position of the checked button in the group that starts at kBelot4, in
    // template order. OnCreateGame accepts only positions 0 to 4.
    DDX_Radio(dx, kBelot4, m_createChoice);
}

BOOL DlgOnline::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Tr("Online Game"));
    const std::pair<int, const char*> texts[] = {
        {kFilterLabel, "Filter"},
        {kSend, "Send"},
        {IDCANCEL, "Exit"},
        {kCreateGroup, "Create a game"},
        {kCreate, "Create"},
        {kJoin, "Join"},
        {kHelp, "Help"},
        {kChangePasswordButton, "Change Password"},
        {kPlayersLabel, "Online Players"},
        {kSantase, "Schnapsen (66)"},
        {kTabla, "Backgammon"},
    };
    for (const auto& [id, text] : texts)
        SetDlgItemText(id, Tr(text));
    SetDlgItemText(kBelot4, BeloteTitle(4));
    SetDlgItemText(kBelot3, BeloteTitle(3));
    SetDlgItemText(kBelot2, BeloteTitle(2));
    SetDlgItemText(kSelectLabel, Tr("Select one game from a list or create new") + "!");

    const std::pair<const char*, int> columns[] = {
        {"Username", 90}, {"Game", 130}, {"Players", 60}, {"Status", 110}, {"Rating", 70}};
    int c = 0;
    for (const auto& [heading, width] : columns)
        m_list.InsertColumn(c++, Tr(heading), LVCFMT_LEFT, width);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_open = 1;
    m_action.Empty(); // a choice of an earlier showing never counts again

    m_gameFilter.ResetContent();
    m_gameFilter.AddString(Tr("All"));
    m_gameFilter.AddString(BeloteTitle(4));
    m_gameFilter.AddString(Tr("Schnapsen (66)"));
    m_gameFilter.SetCurSel(0);
    m_statusFilter.ResetContent();
    // The status entries are translated texts, and they are compared with row[3], which AddToList
    // also stores translated.
    for (const char* status : {"All", "CreateGame", "Play"})
        m_statusFilter.AddString(Tr(status));
    m_statusFilter.SetCurSel(0);
    // Every row is freed, so each showing starts with an empty list until AddGame fills it.
    for (auto& row : m_games)
        row = {};
    return TRUE;
}

bool DlgOnline::OnCommand(UINT id) {
    switch (id) {
    case kCreate:
        OnCreateGame();
        return true;
    case kJoin:
        OnJoin();
        return true;
    case kSend:
        OnSendText();
        return true;
    case kHelp:
        OpenWebPage(this, Tr("htmldir") + "online_game_help.html");
        return true;
    case kChangePasswordButton:
        OnChangePassword();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

void DlgOnline::OnOK() {
    OnSendText(); // Enter sends the chat line
}

void DlgOnline::OnCancel() {
    m_open = 0;
    CDialog::OnCancel();
}

void DlgOnline::Close() {
    CDialog::OnCancel();
    m_open = 0;
}

void DlgOnline::OnSelChange(int id) {
    if (id == kGameFilter || id == kStatusFilter)
        RefreshList();
    else if (id == kList)
        OnClickList(m_list.GetSelectionMark());
}

void DlgOnline::OnDblClk(int id) {
    if (id == kList) OnJoin();
}

// Every click takes its row, the one already marked too: what Join joins is what is marked.
void DlgOnline::OnListClick(int id, int row) {
    if (id == kList) OnClickList(row);
}

void DlgOnline::AddGame(const CString& creator, const CString& game, const CString& players,
                        const CString& status, const CString& rating) {
    TRACE("\n AddGame %s %s %s %s %s", creator.ToUtf8().c_str(), game.ToUtf8().c_str(),
          players.ToUtf8().c_str(), status.ToUtf8().c_str(), rating.ToUtf8().c_str());
    AddToList(creator, game, players, status, rating);
}

void DlgOnline::UpdateGame(const CString& creator, const CString& game, const CString& players,
                           const CString& status, const CString& rating) {
    TRACE("\n UpdateGame %s", creator.ToUtf8().c_str());
    UpdateInList(creator, game, players, status, rating);
}

void DlgOnline::DeleteGame(const CString& creator) {
    TRACE("\n DeleteGame %s", creator.ToUtf8().c_str());
    DeleteFromList(creator);
}

void DlgOnline::SetPlayersOnline(const CString& count) {
    UpdateData(TRUE);
    SetDlgItemText(kPlayersOnline, count);
    UpdateData(FALSE);
}

void DlgOnline::AddToList(const CString& creator, const CString& game, const CString& players,
                          const CString& status, const CString& rating) {
    TRACE("\nAddToList");
    if (creator.IsEmpty()) return; // an empty name marks a free row
    // A creator already listed is not added a second time. The first free row takes the game; when
    // no row is free, the game is not kept.
    for (const auto& row : m_games)
        if (row[0] == creator) return;
    for (auto& row : m_games)
        if (row[0].IsEmpty()) {
            // Game and status are stored translated, so they compare directly with the translated
            // filter texts.
            row = {creator, Main::LanguageText(game), players, Main::LanguageText(status), rating};
            break;
        }
    RefreshList();
}

void DlgOnline::UpdateInList(const CString& creator, const CString& game, const CString& players,
                             const CString& status, const CString& rating) {
    // Only an existing row changes. An unknown creator leaves the rows as they were, but the list
    // is still redrawn.
    for (auto& row : m_games)
        if (!creator.IsEmpty() && row[0] == creator) {
            row = {creator, Main::LanguageText(game), players, Main::LanguageText(status), rating};
            break;
        }
    RefreshList();
}

void DlgOnline::DeleteFromList(const CString& creator) {
    for (auto& row : m_games)
        if (!creator.IsEmpty() && row[0] == creator) {
            row = {};
            break;
        }
    RefreshList();
}

void DlgOnline::RefreshList() {
    // Before the window exists this does nothing; the rows wait in m_games.
    if (!GetSafeHwnd()) return;
    UpdateData(TRUE);
    m_list.DeleteAllItems();
    CString g, s;
    m_gameFilter.GetLBText(m_gameFilter.GetCurSel(), g);
    m_statusFilter.GetLBText(m_statusFilter.GetCurSel(), s);
    const CString all = Tr("All");
    for (const auto& row : m_games) {
        // A row is shown only when its game and its status each either match their filter or that
        // filter is All.
        if (row[0].IsEmpty() || (g != all && g != row[1]) || (s != all && s != row[3])) continue;
        // Each shown row is inserted at the top, so the list shows m_games in reverse: rows 0, 1
        // and 2 appear as 2, 1 and 0.
        m_list.InsertItem(0, row[0]);
        for (int c = 1; c < 5; ++c)
            m_list.SetItemText(0, c, row[std::size_t(c)]);
    }
    UpdateData(FALSE);
    UpdateData(TRUE);
    if (!m_selection[0].IsEmpty()) {
        int found = -1;
        for (int i = 0; i < m_list.GetItemCount() && found < 0; ++i) {
            const CString name = m_list.GetItemText(i, 0);
            // The whole name: another creator's name may begin with it.
            if (name.CompareNoCase(m_selection[0]) == 0) found = i;
        }
        // The row marked again is remembered as it reads now: its creator may have begun
        // another game since it was clicked.
        if (found >= 0) {
            m_selection = RowAt(found);
            m_list.SetSelectionMark(found);
        } else {
            m_selection = {};
        }
    }
    UpdateData(FALSE);
}

// Returns the creator, game, players and status of a list row; the rating is not kept.
std::array<CString, 4> DlgOnline::RowAt(int index) const {
    std::array<CString, 4> row;
    for (int c = 0; c < 4; ++c)
        row[std::size_t(c)] = m_list.GetItemText(index, c);
    return row;
}

void DlgOnline::OnClickList(int index) {
    // A click on no row (index below 0) drops the selection's creator, which is what OnJoin
    // checks.
    if (index < 0)
        m_selection[0].Empty();
    else
        m_selection = RowAt(index);
    m_list.SetSelectionMark(index);
}

void DlgOnline::OnCreateGame() {
    UpdateData(TRUE);
    // A radio position of 0 to 4 picks a code; for example, a checked Schnapsen button (position
    // 3) selects the Schnapsen create code. With nothing checked the lobby stays open.
    if (m_createChoice >= 0 && m_createChoice < int(std::size(kCreateCodes))) {
        m_action = CString::FromUtf8(kCreateCodes[m_createChoice]);
        m_open = 0;
        EndDialog(IDOK);
        return;
    }
    UpdateData(FALSE);
}

void DlgOnline::OnJoin() {
    UpdateData(TRUE);
    // With no row marked, the player is asked to pick one and the lobby stays open.
    if (m_selection[0].IsEmpty()) {
        AfxMessageBox(Tr("Please select a game"));
        UpdateData(FALSE);
        return;
    }
    // The online games join by their rows; the other lobby games by codes that start nothing.
    const JoinCode others[] = {
        {BeloteTitle(3), "CB3"},         {BeloteTitle(2), "CB2"},      {Tr("Sergeant Major (3-5-8)"), "CB"},
        {Tr("Tabla - Gilbara"), "CBa2"}, {Tr("Tabla - Tapa"), "CBa3"},
    };
    bool matched = false;
    // Compares the selected row's Game column with one title. Every title is tried, so the last
    // one that matches sets m_action.
    auto match = [&](const CString& title, std::string_view code) {
        if (m_selection[1] != title) return;
        m_action = CString::FromUtf8(code);
        matched = true;
    };
    for (const protocol::OnlineGame& g : protocol::kOnlineGames)
        match(Main::LanguageText(CString::FromUtf8(g.title)), g.join);
    for (const JoinCode& j : others)
        match(j.title, j.code);
    if (!matched) {
        // A game this program does not know: nothing to join, the lobby stays.
        AfxMessageBox(Tr("You can't connect with this game") + "!");
        UpdateData(FALSE);
        return;
    }
    m_open = 0;
    // m_action holds the join code for the caller once the dialog has ended.
    EndDialog(IDOK);
}

void DlgOnline::OnSendText() {
    UpdateData(TRUE);
    if (!m_chatInput.IsEmpty()) {
        if (!chat_text::CheckString(m_chatInput)) {
            AfxMessageBox(Tr("Unacceptable characters"));
        } else {
            // The existing text is cut to its first kDisplayMax characters, then the new line goes
            // at the bottom and the view scrolls down to it. The game chat window puts new lines
            // on top instead.
            CString shown = m_chatView.GetWindowText().Left(kDisplayMax);
            shown += chat_text::Timestamp() + m_userName + " : " + m_chatInput + "\r\n";
            m_chatView.SetWindowText(shown);
            m_chatView.LineScroll(m_chatView.GetLineCount());
            // Same wire form as the game chat: "K", the name, " : " and the text.
            const CString message = "K" + m_userName + " : " + m_chatInput;
            if (m_view) m_view->SendToServer(message, message.GetLength());
            m_chatInput.Empty();
        }
    }
    UpdateData(FALSE);
}

void DlgOnline::AddMessage(const CString& line) {
    // Lines that arrive while the lobby window does not exist are dropped.
    if (!GetSafeHwnd()) return;
    UpdateData(TRUE);
    CString shown = m_chatView.GetWindowText().Left(kDisplayMax);
    shown += chat_text::Timestamp() + line + "\r\n";
    m_chatView.SetWindowText(shown);
    m_chatView.LineScroll(m_chatView.GetLineCount());
    UpdateData(FALSE);
}

void DlgOnline::OnChangePassword() {
    if (m_changePassword.DoModal() != IDOK) return;
    // The three fields are joined with "|", which CheckName keeps out of every password, so the
    // fields can be split apart on the wire.
    const CString message = "S" + m_changePassword.m_oldPassword + "|" + m_changePassword.m_newPassword +
                            "|" + m_changePassword.m_retypePassword;
    if (m_view) m_view->SendToServer(message, message.GetLength());
}
