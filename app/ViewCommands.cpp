// The view's menu commands: captions, languages, help and the web pages.
#include "CTrumvaleView.h"

#include "CCmdUI.h"
#include "CMenu.h"
#include "GameTable.h"
#include "Resources.h"
#include "Settings.h"
#include "WebPage.h"

#include <algorithm>

namespace {
using namespace res;

// Entries whose caption is the looked-up English text followed by an untranslated suffix.
struct Caption {
    UINT id;
    const char* english;
    // Appended untranslated: "Select a Game" becomes its translation plus "...\tF2".
    const char* suffix;
};

// Searched by OnUpdateCommand after the Open Cards and language checks, which have their own
// handlers.
constexpr Caption kCaptions[] = {
    {ID_SELECT_GAME, "Select a Game", "...\tF2"},
    {ID_PLAYERS_NAMES, "Players Names", "..."},
    {ID_SPEED, "Speed", "..."},
    {ID_CARDS, "Cards", "..."},
    {ID_SCORING, "Scoring", "..."},
    {ID_WEB_SITE, "Web Site", "\tF6"},
    {ID_SCREEN, "Screen", "..."},
    {ID_SOUND, "Sound", "..."},
    {ID_HELP, "Help", "\tF1"},
    {ID_AUTHOR, "Author", "..."},
    {ID_EXIT, "Exit", "\tAlt+F4"},
    {ID_AUTOMATIC_RELEASE, "Automatic release", ""},
    {ID_STATISTICS, "Statistics", "..."},
    {ID_ABOUT_GAME, "About The Game", "..."},
    {ID_RULES, "Rules", ""},
    {ID_FORUM, "Forum", ""},
    {ID_INSTRUCTIONS, "Instructions", ""},
    {ID_TOURNAMENTS, "Tournaments", ""},
    {ID_SEND_MESSAGE, "Send message", ""},
};

// Top-level menus by position; the Language menu (position 3) keeps its own caption.
constexpr std::pair<UINT, const char*> kTopLevel[] = {
    {0, "New Game"}, {1, "Options"}, {2, "Information"}, {4, "Online Game"}, {5, "Help"},
};

// The text key of language n, counted from 1: n = 3 gives "Language3".
CString LanguageKey(int n) {
    return "Language" + IntToString(n);
}
} // namespace

// Runs a menu command's handler and returns true; any other id gives false, ID_EXIT among them,
// which CMainFrame::OnCommand handles.
bool CTrumvaleView::OnCommand(UINT id) {
    if (id >= ID_LANGUAGE_FIRST && id <= ID_LANGUAGE_LAST) {
        // The ids are contiguous: 32799 gives language 1, 32818 gives 20.
        OnLanguage(int(id - ID_LANGUAGE_FIRST) + 1);
        return true;
    }
    switch (id) {
    case ID_HELP:
        OnHelp();
        return true;
    case ID_SELECT_GAME:
        OnSelectGame();
        return true;
    case ID_OPEN_CARDS:
        OnOpenCards();
        return true;
    case ID_SCORING:
        OnScoring();
        return true;
    case ID_STATISTICS:
        OnStatistics();
        return true;
    case ID_AUTOMATIC_RELEASE:
        OnAutomaticRelease();
        return true;
    case ID_WEB_SITE:
        OnWebSite();
        return true;
    case ID_AUTHOR:
        OnAuthor();
        return true;
    case ID_ABOUT_GAME:
        OnAboutGame();
        return true;
    case ID_RULES:
        OnRules();
        return true;
    case ID_FORUM:
        OnForum();
        return true;
    case ID_INSTRUCTIONS:
        OnInstructions();
        return true;
    case ID_TOURNAMENTS:
        OnTournaments();
        return true;
    case ID_SEND_MESSAGE:
        OnShowChat();
        return true;
    case ID_PLAYERS_NAMES:
        OnPlayersNames();
        return true;
    case ID_SPEED:
        OnSpeed();
        return true;
    case ID_CARDS:
        OnCards();
        return true;
    case ID_SCREEN:
        OnScreen();
        return true;
    case ID_SOUND:
        OnSound();
        return true;
    default:
        return false;
    }
}

// Prepares a menu entry as its menu opens: caption in the current language, enabled state and
// check mark; false for entries the view does not own.
bool CTrumvaleView::OnUpdateCommand(CCmdUI* ui) {
    if (ui->m_nID >= ID_LANGUAGE_FIRST && ui->m_nID <= ID_LANGUAGE_LAST) {
        OnUpdateLanguage(int(ui->m_nID - ID_LANGUAGE_FIRST) + 1, ui);
        return true;
    }
    if (ui->m_nID == ID_OPEN_CARDS) {
        OnUpdateOpenCards(ui);
        return true;
    }
    for (const Caption& caption : kCaptions) {
        if (caption.id != ui->m_nID) continue;
        ui->SetText(Main::LanguageText(caption.english) + caption.suffix);
        // Greyed while m_igra is empty, as EndActiveGame leaves it whenever no game runs.
        if (caption.id == ID_SCORING || caption.id == ID_STATISTICS) ui->Enable(!m_igra.IsEmpty());
        if (caption.id == ID_SEND_MESSAGE) ui->Enable(m_client.ShowChatEnabled());
        // Offered only when the active row sets automaticRelease; a found row implies a running
        // game, so TitleOwner is that game here.
        if (caption.id == ID_AUTOMATIC_RELEASE) {
            const GameRow* row = ActiveRow();
            const bool applies = row && row->automaticRelease;
            ui->Enable(applies);
            ui->SetCheck(applies && TitleOwner().AutomaticRelease == 1);
        }
        return true;
    }
    return false;
}

// Translates the top-level captions by position and redraws the menu bar; does nothing without a
// main window or menu. Timer1 calls it on its first tick, OnLanguage after each change.
void CTrumvaleView::TranslateMenu() {
    CWnd* frame = AfxGetMainWnd();
    CMenu* menu = frame ? frame->GetMenu() : nullptr;
    if (!menu) return;
    for (auto [position, english] : kTopLevel)
        menu->ModifyMenu(position, MF_BYPOSITION | MF_STRING, 0, Main::LanguageText(english));
    frame->DrawMenuBar();
}

// Saves language n and retranslates the menu bar and the title at once; entries inside the menus
// follow at their next update.
void CTrumvaleView::OnLanguage(int n) {
    Main::SetLanguage(Main::LanguageText(LanguageKey(n)));
    // Looked up again, now in the new language.
    platform::WriteProfileString("Options", "language", Main::LanguageText(LanguageKey(n)));
    TranslateMenu();
    UpdateTitle();
}

void CTrumvaleView::OnUpdateLanguage(int n, CCmdUI* ui) {
    // An empty text means that language is absent, so its entry is removed; otherwise it shows the
    // name, checked when it is the current language.
    CString name = Main::LanguageText(LanguageKey(n));
    ui->SetCheck(Main::GetLanguage() == name);
    if (name.IsEmpty())
        ui->m_pMenu->DeleteMenu(ui->m_nIndex, MF_BYPOSITION);
    else
        ui->SetText(name);
}

void CTrumvaleView::OnUpdateOpenCards(CCmdUI* ui) {
    ui->SetText(Main::LanguageText("Open Cards"));
    // Enabled only for a running game that offers open cards; checked when its OpenCards is 1.
    const bool applies = m_game && m_game->OffersOpenCards();
    ui->Enable(applies);
    ui->SetCheck(applies && m_game->OpenCards == 1);
}

// Without a game: the program name and version. With one: its contract title, or if that is empty
// the program name, the translated row title (m_igra when no row matches) and the version.
void CTrumvaleView::UpdateTitle() {
    // The marquee starts again from its beginning.
    const CString marquee =
        Main::LanguageText(platform::GetProfileString("Options", "title2", CString("Title2")));
    if (!m_game) {
        Invalidate(FALSE);
        m_main.SetTitleBar("Kardelo " + Main::GetVersion(), marquee);
        return;
    }
    CString title = m_game->ContractTitle();
    if (title.IsEmpty()) {
        const GameRow* row = ActiveRow();
        title =
            "Kardelo: " + Main::LanguageText(row ? CString(row->title) : m_igra) + " " + Main::GetVersion();
    }
    m_game->SetTitleBar(title, marquee);
    // The names may read differently in the new language.
    for (int seat = 1; seat <= std::clamp(m_game->BrIgrachi, 0, 10); ++seat) {
        const POINT at = m_game->NameXY[std::size_t(seat)];
        const RECT label{at.x, at.y, at.x + 100, at.y + 20};
        InvalidateRect(&label, TRUE);
    }
}

// Each address is itself a language text, so each language can point to its own pages.
void CTrumvaleView::OpenPage(const CString& address) {
    OpenWebPage(this, address);
}

void CTrumvaleView::OnHelp() {
    OpenPage(Main::LanguageText("help_online"));
}
void CTrumvaleView::OnWebSite() {
    OpenPage(Main::LanguageText("domain"));
}
void CTrumvaleView::OnAuthor() {
    OpenPage(Main::LanguageText("about_author_online"));
}
void CTrumvaleView::OnAboutGame() {
    OpenPage(Main::LanguageText("about_games_online"));
}
void CTrumvaleView::OnForum() {
    OpenPage(Main::LanguageText("forum_online"));
}
void CTrumvaleView::OnInstructions() {
    OpenPage(Main::LanguageText("online_game_help"));
}
void CTrumvaleView::OnTournaments() {
    // Built from the language's htmldir prefix plus a fixed file name.
    OpenPage(Main::LanguageText("htmldir") + "tournaments.html");
}

void CTrumvaleView::OnRules() {
    const GameRow* row = ActiveRow();
    // No game opens the general games page; a row without rulesPage gets a message instead.
    if (!row) return OpenPage(Main::LanguageText("about_games_online"));
    if (row->rulesPage)
        OpenPage(Main::LanguageText(row->rulesPage));
    else
        AfxMessageBox(Main::LanguageText("This game has no rules page."));
}

void CTrumvaleView::OnStatistics() {
    // Keyed by the active game name; the entry is greyed when that name is empty.
    m_main.m_dlgStatistika.m_gameKey = m_igra;
    m_main.m_dlgStatistika.DoModal();
}
