// Every dialog keeps its widgets between showings: shown again with the same state, it looks
// and reads as at its first showing. Each dialog is really shown (its own event loop, the
// offscreen screen), taken as a picture once it is up, read back control by control, and
// closed as the player closes it. A dialog script would take it before it is shown: the
// default button and the focus it gets when shown would not be there to compare.
#include "Announcement.h"
#include "BelotDescription.h"
#include "Bidding_Bridge.h"
#include "BlatoDescription.h"
#include "BridgeDescription.h"
#include "ChangePassword.h"
#include "Controls.h"
#include "Dlg432Players.h"
#include "DlgConnect.h"
#include "DlgDetails.h"
#include "DlgEkran.h"
#include "DlgKarti.h"
#include "DlgNaddavane.h"
#include "DlgORezultat.h"
#include "DlgObiaviavaneBla.h"
#include "DlgOnline.h"
#include "DlgPlayerNames.h"
#include "DlgRezultat.h"
#include "DlgRezultatBlato.h"
#include "DlgRezultatSantase.h"
#include "DlgSkorost.h"
#include "DlgStatistika.h"
#include "DlgZvuk.h"
#include "GameTable.h"
#include "Internal.h"
#include "IzborNaIgra.h"
#include "Main.h"
#include "ModeDialog.h"
#include "OnlineRegistration.h"
#include "PlayersFilter.h"
#include "PokerDescription.h"
#include "Profile.h"
#include "SantaseDescription.h"
#include "ScoreHistory.h"
#include "TablaDescription.h"
#include "TestKit.h"
#include "UiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleHints>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {
// How the player ends a showing.
using Action = std::function<void(CDialog&)>;

// Sends a full Escape press and release to the focused control, or to the window when nothing has
// focus, as a keyboard would, so the dialog's own key handling closes it.
void Escape(CDialog& dialog) {
    QWidget* window = dialog.Impl()->widget;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Builds an Action that presses the button with this id through ClickButton, for dialogs the
// player closes with a named button such as Pass or OK.
Action Click(int id) {
    return [id](CDialog& dialog) { dialog.ClickButton(id); };
}

// One dialog under test: make builds it, fill sets the owner's state before each showing, close
// ends each showing, and live delivers arrivals while it is up.
struct Case {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
    // The owner's state before a showing (0 the first, 1 the second).
    std::function<void(CDialog&, int showing)> fill;
    // Defaults to Escape; cases that close with a button pass their own Action in this position.
    Action close = Escape;
    // The second showing has other figures on purpose: it is compared with a new dialog
    // shown once with them.
    bool fresh = false;
    // What arrives while the dialog is up (server messages), before it is looked at.
    Action live = nullptr;
};

template <class D> std::unique_ptr<CDialog> New() {
    return std::make_unique<D>();
}

// Unchecked downcast; in every case below, fill casts only to the type its own make builds.
template <class D> D& As(CDialog& dialog) {
    return static_cast<D&>(dialog);
}

// Fill for dialogs that need no owner state set before they are shown.
void Nothing(CDialog&, int) {}

// A game's mode dialog, as the new-game flow makes it.
std::unique_ptr<CDialog> Mode(int selection) {
    // The game table row for the selection builds the dialog, as the new-game flow does.
    return game_table::FindSelection(selection)->createDialog();
}

std::string Text(const QString& text) {
    return text.toStdString();
}

// What the player sees of the dialog and each of its controls, one line each.
std::vector<std::string> Describe(const CDialog& dialog) {
    // The header line records the title, size, whether the window is active, the control id the
    // dialog reports as focused, and whether that widget really holds Qt focus, so focus lost
    // between showings shows up as a text difference.
    const QWidget* window = dialog.Impl()->widget;
    std::vector<std::string> lines;
    std::ostringstream head;
    const int focused = kit::FocusedControl(dialog);
    const CWnd* focus = focused ? dialog.GetDlgItem(focused) : nullptr;
    head << "dialog \"" << Text(window->windowTitle()) << "\" " << window->width() << "x" << window->height()
         << (window->isActiveWindow() ? " active" : " inactive") << ", focus for " << focused
         << (focus && focus->Impl()->widget->hasFocus() ? " (has it)" : " (has it not)");
    lines.push_back(head.str());
    // Walks the template's items in order, so the lines of two showings pair up item by item;
    // items with no positive id or no widget are skipped.
    for (const DialogItem& item : dialog.Template().items) {
        CWnd* control = item.id > 0 ? dialog.GetDlgItem(item.id) : nullptr;
        QWidget* w = control ? control->Impl()->widget.data() : nullptr;
        if (!w) continue;
        std::ostringstream s;
        const QRect g = w->geometry();
        s << item.id << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height()
          << (w->isHidden() ? " hidden" : " shown") << (w->isEnabled() ? " enabled" : " disabled");
        // Each kind of widget adds what the player sees of it; a push button also reports whether
        // it is the default button.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            s << " \"" << Text(b->text()) << "\"" << (b->isChecked() ? " checked" : "");
            if (auto* push = qobject_cast<QPushButton*>(w); push && push->isDefault()) s << " default";
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            s << " \"" << Text(l->text()) << "\"";
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            s << " \"" << Text(e->text()) << "\" cursor " << e->cursorPosition() << " selected \""
              << Text(e->selectedText()) << "\"" << (e->isReadOnly() ? " read-only" : "");
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            s << " \"" << Text(m->toPlainText()) << "\"";
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            s << " \"" << Text(group->title()) << "\"";
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            s << " shows \"" << Text(c->currentText()) << "\" selection " << c->currentIndex() << " of [";
            for (int i = 0; i < c->count(); ++i)
                s << (i ? "|" : "") << Text(c->itemText(i));
            s << "]";
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // A list with no selected item reports -1 for selection while still giving currentRow,
            // because Qt can keep a current row without a selection.
            s << " selection " << (list->selectedItems().isEmpty() ? -1 : list->currentRow()) << " current "
              << list->currentRow() << " of [";
            for (int i = 0; i < list->count(); ++i)
                s << (i ? "|" : "") << Text(list->item(i)->text());
            s << "]";
        } else if (auto* view = qobject_cast<QTreeWidget*>(w)) {
            s << " columns [";
            for (int c = 0; c < view->columnCount(); ++c)
                s << (c ? "|" : "") << Text(view->headerItem()->text(c)) << " " << view->columnWidth(c);
            s << "] current " << view->currentIndex().row() << " rows [";
            for (int r = 0; r < view->topLevelItemCount(); ++r) {
                const QTreeWidgetItem* row = view->topLevelItem(r);
                // A selected row gets a leading star; rows are separated by " / " and cells by
                // bars.
                s << (r ? " / " : "") << (row->isSelected() ? "*" : "");
                for (int c = 0; c < view->columnCount(); ++c)
                    s << (c ? "|" : "") << Text(row->text(c));
            }
            s << "]";
        } else if (auto* slider = qobject_cast<QSlider*>(w)) {
            s << " " << slider->value() << " in " << slider->minimum() << ".." << slider->maximum();
        }
        lines.push_back(s.str());
    }
    return lines;
}

// Writes to TRUMVALE_TEST_OUTPUT when it is set and non-empty, otherwise to the system temp
// folder, creating the folder if needed, and returns the path for the failure message.
std::string Save(const QImage& picture, const std::string& name) {
    const char* dir = std::getenv("TRUMVALE_TEST_OUTPUT");
    const QString folder = dir && *dir ? QString(dir) : QDir::tempPath();
    QDir().mkpath(folder);
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    picture.save(path);
    return path.toStdString();
}

struct Showing {
    QImage picture;
    std::vector<std::string> state;
};

// Shows the dialog as DoModal does for the player, takes it once it is up, and closes it.
Showing Show(CDialog& dialog, const Case& c) {
    // A zero-interval timer fires inside DoModal's own event loop. Each tick checks whether the
    // modal run has started and the window is visible, and only then stops itself and inspects the
    // dialog.
    Showing seen;
    bool taken = false;
    QTimer up;
    up.setInterval(0);
    QObject::connect(&up, &QTimer::timeout, [&] {
        QWidget* window = dialog.Impl()->widget;
        if (!dialog.IsModalRunning() || !window || !window->isVisible()) return;
        up.stop();
        // The window becomes the active one and hands the focus to its control.
        for (int i = 0; i < 100 && !window->isActiveWindow(); ++i)
            QApplication::processEvents();
        // Live arrivals come after activation, and one more event pass follows so their effect is
        // painted before the grab.
        if (c.live) c.live(dialog);
        QApplication::processEvents();
        seen.picture = window->grab().toImage();
        seen.state = Describe(dialog);
        taken = true;
        // If the player's way of closing leaves the dialog modal, the test fails and EndDialog
        // forces it shut, so DoModal returns and the test does not hang.
        c.close(dialog);
        if (dialog.IsModalRunning()) {
            ADD_FAILURE() << "the way the player closes it left it open";
            dialog.EndDialog(IDCANCEL);
        }
    });
    up.start();
    dialog.DoModal();
    // taken stays false when the dialog never became visible while modal.
    EXPECT_TRUE(taken) << "never shown";
    return seen;
}

void Compare(const std::string& name, const Showing& first, const Showing& again) {
    // Compares line by line up to the longer list; a line missing on one side reads "(none)", so
    // added or lost controls are reported as well.
    const std::size_t lines = std::max(first.state.size(), again.state.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string a = i < first.state.size() ? first.state[i] : "(none)";
        const std::string b = i < again.state.size() ? again.state[i] : "(none)";
        EXPECT_EQ(a, b) << "first showing against the second";
    }
    // When the pictures differ, the differing pixels are counted and bounded by one rectangle;
    // pictures of different sizes report 0 pixels and an empty rectangle.
    if (first.picture == again.picture) return;
    QRect changed;
    int pixels = 0;
    if (first.picture.size() == again.picture.size())
        for (int y = 0; y < first.picture.height(); ++y)
            for (int x = 0; x < first.picture.width(); ++x)
                if (first.picture.pixel(x, y) != again.picture.pixel(x, y)) {
                    ++pixels;
                    changed |= QRect(x, y, 1, 1);
                }
    ADD_FAILURE() << "the pictures differ: " << pixels << " pixels within " << changed.x() << ","
                  << changed.y() << " " << changed.width() << "x" << changed.height() << " ("
                  << Save(first.picture, name + "_first") << ", " << Save(again.picture, name + "_again")
                  << ")";
}

// The played cards of a finished deal of a game with a Details dialog: every card in order,
// the tricks taken in turn by the seats.
template <std::size_t Cards, std::size_t Tricks>
void Deal(const GameRow& game, std::array<int, Cards>& cards, std::array<int, Tricks>& winners, int shift) {
    // The deck comes from the layout's ranks: each suit 1 to 4 and each rank k with a nonzero
    // entry gives the code suit*10+k.
    const DetailsLayout& layout = *game.details;
    std::vector<int> codes;
    for (int suit = 1; suit <= 4; ++suit)
        for (int k = 1; k < int(layout.ranks.size()); ++k)
            if (layout.ranks[std::size_t(k)]) codes.push_back(suit * 10 + k);
    // Index 0 is never written, and n stops at the deck size, so any slot past the deck keeps
    // whatever the caller put there.
    for (std::size_t n = 1; n < Cards && n <= codes.size(); ++n)
        cards[n] = codes[(n - 1 + std::size_t(shift)) % codes.size()];
    // Trick t goes to seat (t + shift) % seats + 1; with 4 seats and shift 1, trick 1 goes to seat
    // 3.
    for (std::size_t t = 1; t < Tricks; ++t)
        winners[t] = int((t + std::size_t(shift)) % std::size_t(layout.seats)) + 1;
}

// Sets the three inputs the bidding dialog is given before it is shown.
void Bid(CDialog& d, int highest, bool doubleAllowed, bool redoubleAllowed) {
    auto& dialog = As<DlgNaddavane>(d);
    dialog.m_highest = highest;
    dialog.m_doubleAllowed = BYTE(doubleAllowed);
    dialog.m_redoubleAllowed = BYTE(redoubleAllowed);
}

// Cases marked fresh change their figures on the second showing; every other case gives both
// showings the same state.
const Case kCases[] = {
    // Options.
    {"Screen", New<DlgEkran>, Nothing},
    {"Cards", New<DlgKarti>,
     [](CDialog& d, int) {
         auto& dialog = As<DlgKarti>(d);
         dialog.m_grab = platform::GetProfileInt("Options", "grab", 1);
         dialog.m_back = platform::GetProfileString("Options", "back", "back_1");
         dialog.m_face = platform::GetProfileString("Options", "face", "cards_1");
     }},
    {"Speed", New<DlgSkorost>, Nothing},
    {"Sound", New<DlgZvuk>, Nothing},
    {"PlayerNames", New<DlgPlayerNames>, [](CDialog& d, int) { As<DlgPlayerNames>(d).m_seatCount = 4; }},
    {"PlayerNamesTwoSeatsThenFour", New<DlgPlayerNames>,
     [](CDialog& d, int showing) { As<DlgPlayerNames>(d).m_seatCount = showing ? 4 : 2; }, Escape, true},
    {"Statistics", New<DlgStatistika>,
     [](CDialog& d, int showing) {
         // The two records are appended only before the first showing, so both showings read the
         // same history.
         if (showing == 0)
             for (bool won : {true, false})
                 score_history::Append("Belot4",
                                       score_history::Record(std::tm{}, "ann against bob", "3 - 2", won));
         As<DlgStatistika>(d).m_gameKey = "Belot4";
     }},
    // The new game.
    {"GameSelection", [] { return std::unique_ptr<CDialog>(new IzborNaIgra(game_table::Games())); }, Nothing},
    {"BeloteMode", [] { return Mode(BelotDescription::kSelection); }, Nothing},
    {"SchnapsenMode", [] { return Mode(SantaseDescription::kSelection); }, Nothing},
    {"SergeantMajorMode", [] { return Mode(BlatoDescription::kSelection); }, Nothing},
    {"BridgeMode", [] { return Mode(BridgeDescription::kSelection); }, Nothing},
    {"PokerMode", [] { return Mode(PokerDescription::kSelection); }, Nothing},
    {"BackgammonMode", [] { return Mode(TablaDescription::kSelection); }, Nothing},
    // Belote: the bids as each game offers them, the player passing.
    {"BeloteTwoPlayersBidding", New<DlgNaddavane>, [](CDialog& d, int) { Bid(d, 2, true, false); },
     Click(DlgNaddavane::kPass)},
    {"BeloteThreePlayersBidding", New<DlgNaddavane>, [](CDialog& d, int) { Bid(d, 3, false, true); },
     Click(DlgNaddavane::kPass)},
    {"BeloteFourPlayersBidding", New<DlgNaddavane>, [](CDialog& d, int) { Bid(d, 0, false, false); },
     Click(DlgNaddavane::kPass)},
    {"BeloteAnnouncementBelote", New<Announcement>,
     [](CDialog& d, int) {
         // Announcement: SetData(true, "", "") gives the belote-only form, while the next case
         // passes two declarations instead.
         As<Announcement>(d).m_open = 0;
         As<Announcement>(d).SetData(true, "", "");
     },
     Click(IDOK)},
    {"BeloteAnnouncements", New<Announcement>,
     [](CDialog& d, int) {
         As<Announcement>(d).m_open = 0;
         As<Announcement>(d).SetData(false, "Tierce to Q", "Four J");
     },
     Click(IDOK)},
    {"BeloteFourPlayersResult", New<DlgRezultat>,
     [](CDialog& d, int showing) {
         auto& r = As<DlgRezultat>(d);
         r.m_name1 = "ann", r.m_name2 = "bob", r.m_name3 = "cid", r.m_name4 = "dan";
         r.m_belote1 = showing ? "" : "Belote";
         r.m_obiava1a = showing ? "" : "Tierce";
         r.m_obiava2b = showing ? "Four J" : "";
         r.m_dealPoints1 = showing ? 30 : 121, r.m_dealPoints2 = showing ? 132 : 41;
         r.m_gamePoints1 = showing ? 15 : 12, r.m_gamePoints2 = showing ? 18 : 4;
         r.m_resultText = showing ? "Capot" : "";
     },
     Click(IDOK), true},
    {"BeloteTwoPlayersResult", New<DlgRezultatB2P>,
     [](CDialog& d, int showing) {
         auto& r = As<DlgRezultatB2P>(d);
         r.m_name1 = "ann", r.m_name2 = "Computer";
         r.m_belote2 = showing ? "Belote" : "";
         r.m_dealPoints1 = showing ? 50 : 102, r.m_dealPoints2 = showing ? 112 : 60;
         r.m_gamePoints1 = showing ? 5 : 10, r.m_gamePoints2 = showing ? 17 : 6;
     },
     Click(IDOK), true},
    {"BeloteThreePlayersResult", New<DlgRezultatB3P>,
     [](CDialog& d, int showing) {
         auto& r = As<DlgRezultatB3P>(d);
         r.m_name1 = "ann", r.m_name2 = "Computer2", r.m_name3 = "Computer3";
         r.m_obiava3a = showing ? "Quarte" : "";
         r.m_dealPoints1 = showing ? 20 : 80, r.m_dealPoints2 = 40, r.m_dealPoints3 = showing ? 102 : 42;
         r.m_gamePoints1 = showing ? 2 : 8, r.m_gamePoints2 = 4, r.m_gamePoints3 = showing ? 10 : 4;
         r.m_resultText = showing ? "1 Drawn game" : "";
     },
     Click(IDCANCEL), true},
    {"BeloteDetails", New<DlgDetails>,
     [](CDialog& d, int showing) {
         auto& details = As<DlgDetails>(d);
         details.SetGame(BelotDescription::kBelot4);
         // Both arrays are zeroed first, because Deal leaves index 0 and any slot past the deck
         // untouched.
         details.m_koiVzema.fill(0);
         details.m_izigraniKarti.fill(0);
         // Sizes 33 and 9 leave index 0 unused, giving 32 cards and 8 tricks.
         std::array<int, 33> cards{};
         std::array<int, 9> winners{};
         // shift is the showing number, so the second showing rotates the deck by one card and
         // moves each trick to the next seat.
         Deal(BelotDescription::kBelot4, cards, winners, showing);
         std::copy(cards.begin(), cards.end(), details.m_izigraniKarti.begin());
         std::copy(winners.begin(), winners.end(), details.m_koiVzema.begin());
     },
     Click(IDOK), true},
    {"BeloteScoreSheet", New<DlgORezultat>,
     [](CDialog& d, int showing) {
         auto& sheet = As<DlgORezultat>(d);
         // The history is cleared first because the same dialog is filled again for its second
         // showing.
         sheet.ClearHistory();
         sheet.m_brIgrachi = 4;
         sheet.m_names = {"", "ann", "bob", "cid", "dan"};
         // Two deals on the first showing and three on the second; row r reads 10+r against 6+2r,
         // for example 11 against 8 in the second deal.
         const int deals = showing ? 3 : 2;
         for (int row = 0; row < deals; ++row) {
             sheet.m_history[0][std::size_t(row)] = 10 + row;
             sheet.m_history[1][std::size_t(row)] = 6 + 2 * row;
         }
         sheet.m_won = showing, sheet.m_lost = 1;
     },
     Click(IDOK), true},
    // Bridge, Schnapsen, Sergeant Major.
    {"BridgeBidding", New<Bidding_Bridge>,
     [](CDialog& d, int) {
         auto& bidding = As<Bidding_Bridge>(d);
         bidding.m_strain = 2, bidding.m_level = 1;
     },
     Click(Bidding_Bridge::kPass)},
    {"SchnapsenResult", New<DlgRezultatSantase>,
     [](CDialog& d, int showing) {
         auto& r = As<DlgRezultatSantase>(d);
         r.m_name1 = "ann", r.m_name2 = "Computer";
         r.m_dealPoints1 = showing ? 40 : 70, r.m_dealPoints2 = showing ? 66 : 33;
         r.m_gamePoints1 = showing ? 1 : 2, r.m_gamePoints2 = showing ? 3 : 1;
     },
     Click(IDOK), true},
    {"SergeantMajorContract", New<DlgObiaviavaneBla>,
     [](CDialog& d, int) {
         auto& contract = As<DlgObiaviavaneBla>(d);
         contract.m_usedOption = {0, 1, 0, 0, 1, 0};
     },
     Click(DlgObiaviavaneBla::kDiamond)},
    {"SergeantMajorResult", New<DlgRezultatBlato>,
     [](CDialog& d, int showing) {
         auto& r = As<DlgRezultatBlato>(d);
         r.m_names = {"", "ann", "Computer2", "Computer3"};
         r.m_result1 = showing ? -2 : 1, r.m_result2 = showing ? 3 : 0, r.m_result3 = showing ? -1 : -1;
     },
     Click(IDOK), true},
    {"SergeantMajorScoreSheet", New<DlgORezultat>,
     [](CDialog& d, int showing) {
         auto& sheet = As<DlgORezultat>(d);
         sheet.ClearHistory();
         sheet.m_brIgrachi = 3;
         sheet.m_names = {"", "ann", "Computer2", "Computer3", ""};
         // Rows 0 to showing are filled, with column c holding c minus row, so the second showing
         // adds the row -1, 0, 1.
         for (int row = 0; row <= showing; ++row)
             for (std::size_t column = 0; column < 3; ++column)
                 sheet.m_history[column][std::size_t(row)] = int(column) - row;
     },
     Click(IDOK), true},
    // Online.
    {"Connect", New<DlgConnect>, Nothing},
    {"Registration", New<OnlineRegistration>,
     [](CDialog& d, int) { As<OnlineRegistration>(d).SetView(nullptr, DlgConnect::kDefaultServer); }},
    {"ChangePassword", New<ChangePassword>, Nothing},
    {"Lobby", New<DlgOnline>, [](CDialog& d, int) { As<DlgOnline>(d).SetView(nullptr, "ann"); }, Escape,
     false,
     [](CDialog& d) {
         // Games and the player count arrive while the lobby is up, as server messages would, so
         // the picture shows them filled in.
         auto& lobby = As<DlgOnline>(d);
         lobby.AddGame("bob", DlgOnline::BeloteTitle(4), "1/4", "CreateGame", "0");
         lobby.AddGame("cid", DlgOnline::Title("Schnapsen (66)"), "2/2", "Play", "5");
         lobby.SetPlayersOnline("3");
     }},
    {"WaitingRoomFourSeats", New<Dlg432Players>,
     [](CDialog& d, int) {
         auto& room = As<Dlg432Players>(d);
         room.m_playerCount = 4;
         room.m_userName = "ann";
     },
     Escape, false, [](CDialog& d) { As<Dlg432Players>(d).AddPlayer("bob"); }},
    {"WaitingRoomTwoSeatsThenFour", New<Dlg432Players>,
     [](CDialog& d, int showing) {
         auto& room = As<Dlg432Players>(d);
         room.m_playerCount = showing ? 4 : 2;
         room.m_userName = "ann";
     },
     Escape, true},
    {"IgnoreList", New<PlayersFilter>,
     [](CDialog&, int showing) {
         // The ignore list is written to the profile once, and both showings read it from there.
         if (showing == 0) platform::WriteProfileString("Options", "ignore", "bob;cid;");
     }},
};

// gtest prints a failing parameter by its name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class DialogShownAgain : public ::testing::TestWithParam<Case> {
  protected:
    // An edit's text cursor is drawn steadily, however long a showing takes to be looked at.
    void SetUp() override { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime); }

  private:
    // Read when the fixture is built, before SetUp sets it to zero, and restored in TearDown.
    int m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_P(DialogShownAgain, LooksAndReadsAsAtItsFirstShowing) {
    const Case& c = GetParam();
    // Each case gets its own profile, so profile writes such as the ignore list do not reach other
    // cases.
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::SetDialogScript(nullptr); // shown for real; message boxes stay scripted
    std::unique_ptr<CDialog> kept = c.make();
    // The same dialog object is shown twice, since the test is about the widgets it keeps between
    // showings.
    c.fill(*kept, 0);
    Showing first = Show(*kept, c);
    c.fill(*kept, 1);
    const Showing again = Show(*kept, c);
    // For fresh cases the reference becomes a new dialog shown once with the second state, so the
    // kept dialog's second showing must match a dialog that was never shown before.
    if (c.fresh) {
        std::unique_ptr<CDialog> fresh = c.make();
        c.fill(*fresh, 1);
        first = Show(*fresh, c);
    }
    Compare(c.name, first, again);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogShownAgain, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The case name becomes the test name suffix, so names must be unique
                             // and made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });
} // namespace
