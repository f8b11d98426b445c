/*
 * Tests of the program's shell: which window size the ekran option and the screen width pick, the
 * application's start and caption, the frame's fixed style, the view's timers, the caption
 * marquee, the menus and their translation, help addresses, the painted empty table, and the close
 * and exit paths. Each test that builds a window first takes a kit::TempProfile, so options
 * written in one test never reach another. StartedApp goes through InitInstance as the real start
 * does, while TestShell builds the frame and view straight from the document template. Timer tests
 * call OnTimer by hand and read the result back through TimerPeriod and HasTimer.
 */
#include "Belot2Players.h"
#include "CAsyncSocket.h"
#include "CMainFrame.h"
#include "CTrumvaleApp.h"
#include "CTrumvaleDoc.h"
#include "CTrumvaleView.h"
#include "Internal.h"
#include "MenuUpdate.h"
#include "Profile.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"
#include "WindowSize.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
using Shell = TestShell;
} // namespace

TEST(WindowSize, ChoiceFromEkranAndScreenWidth) {
    struct Case {
        int ekran, screenWidth;
        CSize outer;
    };
    // With ekran 0 the screen width decides: 1024 is the first width that gets the large window
    // and 1023 gets the small one. With ekran 2 the window is large even on an 800-wide screen,
    // and 1, 3 and -1 all give the small one.
    const Case cases[] = {
        {0, 1024, window_size::kLargeOuter}, {0, 1023, window_size::kSmallOuter},
        {1, 1920, window_size::kSmallOuter}, {2, 800, window_size::kLargeOuter},
        {3, 1920, window_size::kSmallOuter}, {-1, 1920, window_size::kSmallOuter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_size::OuterFor(c.ekran, c.screenWidth), c.outer) << c.ekran;
    // The table, drawn up to x = 820 and y = 650, fits the large client area.
    CSize client = window_size::ClientOf(window_size::kLargeOuter);
    EXPECT_GT(client.cx, 820);
    EXPECT_GT(client.cy, 650);
}

namespace {
// The program's start as AfxWinMain runs it: the application object's InitInstance.
struct StartedApp {
    // Runs InitInstance as the program's start does. The frame is taken from the application's
    // main window and the view from the frame's active view; the view stays null when no frame was
    // made.
    StartedApp() {
        started = app.InitInstance();
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        view = frame ? static_cast<CTrumvaleView*>(frame->GetActiveView()) : nullptr;
    }
    // The test deletes the view and then the frame itself, in that order. Members are destroyed
    // after this body, so app is still alive during both deletes.
    ~StartedApp() {
        delete view;
        delete frame;
    }
    CTrumvaleApp app;
    bool started = false;
    CFrameWnd* frame = nullptr;
    CTrumvaleView* view = nullptr;
};
} // namespace

TEST(App, StartsWithTheFullTitle) {
    kit::TempProfile profile;
    StartedApp started;
    ASSERT_TRUE(started.started);
    // The caption is the program name, five spaces, then the marquee text Title2 framed by "<<"
    // and ">>" with three spaces inside each.
    EXPECT_EQ(started.frame->GetWindowText(),
              "Kardelo 4.19     <<   " + started.view->m_main.Title2 + "   >>");
}

// For both window choices, the off-screen picture must match the client area of the chosen outer
// size and must have been built exactly once, so sizing the window at start may not build a second
// picture.
TEST(App, BuildsTheTablePictureOnceAtTheSizeItIsShownAt) {
    for (int ekran : {1, 2}) {
        kit::TempProfile profile;
        // Written before StartedApp is made, so InitInstance reads the choice from the fresh
        // profile.
        platform::WriteProfileInt("Options", "ekran", ekran);
        StartedApp started;
        ASSERT_TRUE(started.started);
        const CSize client = window_size::ClientOf(window_size::OuterFor(ekran, CWinApp::ScreenSize().cx));
        const WindowImpl& view = *started.view->Impl();
        EXPECT_EQ(view.buffer.size(), QSize(client.cx, client.cy)) << ekran;
        EXPECT_EQ(view.bufferBuilds, 1) << ekran;
    }
}

TEST(App, StartsWithItsTopLeftCornerOnAScreenSmallerThanIt) {
    kit::TempProfile profile;
    platform::WriteProfileInt("Options", "ekran", 2); // the large window, on the offscreen screen 800 wide
    StartedApp started;
    ASSERT_TRUE(started.started);
    const CSize screen = CWinApp::ScreenSize();
    CRect window;
    started.frame->GetWindowRect(&window);
    // Checks the premise first: with a window smaller than the screen, the corner checks below
    // would prove nothing.
    ASSERT_GT(window.Width(), screen.cx) << "the window is larger than the screen";
    EXPECT_GE(window.left, 0);
    EXPECT_GE(window.top, 0);
}

TEST(Frame, FixedStyleWithoutSizingBorderOrMaximize) {
    CMainFrame frame;
    CREATESTRUCT cs;
    ASSERT_TRUE(frame.PreCreateWindow(cs));
    // The exact flags leave out WS_THICKFRAME and WS_MAXIMIZEBOX, so the window can be neither
    // resized by its border nor maximized.
    EXPECT_EQ(cs.style, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | FWS_ADDTOTITLE);
}

TEST(View, SixTimersAtTheirPeriods) {
    kit::TempProfile profile;
    {
        Shell shell;
        EXPECT_EQ(shell.view->TimerPeriod(1), 16);
        EXPECT_EQ(shell.view->TimerPeriod(2), 1400) << "an absent Speed[2] counts as 14 here";
        EXPECT_EQ(shell.view->TimerPeriod(3), 1500);
        EXPECT_EQ(shell.view->TimerPeriod(4), 1500);
        EXPECT_EQ(shell.view->TimerPeriod(5), 330);
        // Timer 6 is never started, so a period read would mean nothing; HasTimer is checked
        // instead.
        EXPECT_FALSE(shell.view->HasTimer(6));
        EXPECT_EQ(shell.view->TimerPeriod(7), 1000);
    }
    profile.Write("[Options]\nSpeed[2]=0\nSpeed[3]=20\n");
    Shell shell;
    // Speed[2]=0 gives 1000 ms rather than a zero period, and Speed[3]=20 gives 2000 ms.
    EXPECT_EQ(shell.view->TimerPeriod(2), 1000);
    EXPECT_EQ(shell.view->TimerPeriod(3), 2000);
}

// A tick of kTimerFast with neither a game nor a connection stops that timer. Either a game or a
// connection restarts it at 16 ms. The marquee timer keeps running the whole time.
TEST(View, FastTimerSleepsWhileIdleAndWakesForAGameOrAConnection) {
    kit::TempProfile profile;
    Shell shell;
    CTrumvaleView& view = *shell.view;
    const auto tick = [&view] { view.OnTimer(CTrumvaleView::kTimerFast); };
    tick();
    EXPECT_FALSE(view.HasTimer(CTrumvaleView::kTimerFast)) << "no game and no connection";
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerMarquee), 330);

    view.SetActiveGame("Belot2", std::make_unique<Belot2Players>());
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerFast), 16) << "woken by the game";
    tick();
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerFast), 16) << "awake while the game runs";
    view.EndActiveGame();
    tick();
    EXPECT_FALSE(view.HasTimer(CTrumvaleView::kTimerFast));

    CAsyncSocket socket;
    socket.Create();
    // Uses port 9 on the loopback address. The timer is checked right after Connect returns, so
    // the attempt alone must wake it.
    socket.Connect("127.0.0.1", 9);
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerFast), 16) << "woken by the connection";
    tick();
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerFast), 16) << "awake while it is open";
    socket.Close();
    tick();
    EXPECT_FALSE(view.HasTimer(CTrumvaleView::kTimerFast));
}

TEST(View, GameTimersSleepWhileNoGameRunsAndWakeAtTheirPeriodsForAGame) {
    kit::TempProfile profile;
    Shell shell;
    CTrumvaleView& view = *shell.view;
    const UINT timers[] = {CTrumvaleView::kTimerBidding, CTrumvaleView::kTimerTurn,
                           CTrumvaleView::kTimerTrickEnd, CTrumvaleView::kTimerCountdown};
    // The periods are recorded before any timer sleeps, so each wake-up can be compared with the
    // period that timer had.
    std::map<UINT, int> periods;
    for (UINT id : timers)
        periods[id] = view.TimerPeriod(id);
    for (UINT id : timers) {
        SCOPED_TRACE(id);
        view.OnTimer(id);
        EXPECT_FALSE(view.HasTimer(id)) << "nothing to do with no game";
    }
    view.OnTimer(CTrumvaleView::kTimerMarquee);
    EXPECT_EQ(view.TimerPeriod(CTrumvaleView::kTimerMarquee), 330) << "the marquee scrolls on";

    // A timer set again while it sleeps (a new speed) keeps its new period.
    view.SetTimer(CTrumvaleView::kTimerTurn, 700);
    // The expected period follows the new setting, so starting a game must not restore the period
    // recorded earlier.
    periods[CTrumvaleView::kTimerTurn] = 700;
    view.SetActiveGame("Belot2", std::make_unique<Belot2Players>());
    for (UINT id : timers) {
        SCOPED_TRACE(id);
        EXPECT_EQ(view.TimerPeriod(id), periods[id]) << "woken by the game";
        view.OnTimer(id);
        EXPECT_EQ(view.TimerPeriod(id), periods[id]) << "awake while the game runs";
    }
    view.EndActiveGame();
    // Each timer is ticked once after the game has ended and must then be gone.
    for (UINT id : timers) {
        SCOPED_TRACE(id);
        view.OnTimer(id);
        EXPECT_FALSE(view.HasTimer(id)) << "asleep again once the game has gone";
    }
}

TEST(View, MarqueeScrollsWhileNoGameRuns) {
    kit::TempProfile profile;
    Shell shell;
    CString marquee = shell.view->m_main.Title2;
    ASSERT_FALSE(marquee.IsEmpty());
    shell.view->OnTimer(5);
    // One tick moves the marquee's first character to its end: a text "ABCD" becomes "BCDA" in the
    // caption.
    CString expected = "Kardelo 4.19     <<   " + marquee.Mid(1) + marquee.Left(1) + "   >>";
    EXPECT_EQ(shell.frame->GetWindowText(), expected);
}

TEST(View, MarqueeLeavesAGapWhereItsTextStartsAgain) {
    kit::TempProfile profile;
    Shell shell;
    const CString marquee = shell.view->m_main.Title2;
    CString text = marquee;
    text.TrimRight();
    // gap counts the trailing spaces that TrimRight removed from the marquee.
    const int gap = marquee.GetLength() - text.GetLength();
    EXPECT_GE(gap, 3) << "the text ends with a gap";
    // Half a round on, the end of the text and its start meet in the middle of the caption.
    for (int tick = 0; tick < marquee.GetLength() / 2; ++tick)
        shell.view->OnTimer(5);
    // The seam is the last six visible characters, then gap spaces, then the first seven
    // characters. For a 40-character marquee the loop runs 20 ticks.
    const CString seam = text.Right(6) + CString(u' ', gap) + marquee.Left(7);
    EXPECT_NE(shell.frame->GetWindowText().Find(seam), -1) << shell.frame->GetWindowText().ToUtf8();
}

TEST(View, MenuTranslatedOnFirstTickWithEveryEntry) {
    kit::TempProfile profile;
    Shell shell;
    CMenu* menu = shell.frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    // Timer 1's first tick marks the view ready and puts the menu captions into the current
    // language.
    shell.view->OnTimer(1);
    EXPECT_TRUE(shell.view->m_ready);
    const char* captions[] = {"New Game", "Options", "Information", "Language", "Online Game", "Help"};
    // The six top-level menus in this order; their captions are compared by position.
    ASSERT_EQ(menu->GetMenuItemCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(menu->GetMenuString(UINT(i), MF_BYPOSITION), CString(captions[i]));
    using namespace res;
    // Each listed command must have a caption after that first tick. It is looked up by command id
    // in whichever submenu holds it.
    for (UINT id :
         {ID_SELECT_GAME, ID_EXIT,       ID_PLAYERS_NAMES,     ID_OPEN_CARDS,   ID_SPEED,       ID_CARDS,
          ID_SCREEN,      ID_SOUND,      ID_AUTOMATIC_RELEASE, ID_WEB_SITE,     ID_SCORING,     ID_STATISTICS,
          ID_AUTHOR,      ID_ABOUT_GAME, ID_SEND_MESSAGE,      ID_INSTRUCTIONS, ID_TOURNAMENTS, ID_HELP,
          ID_RULES,       ID_FORUM})
        EXPECT_FALSE(menu->GetMenuString(id, MF_BYCOMMAND).IsEmpty()) << id;
}

TEST(View, MenuUpdateSetsCaptionsLanguagesAndStates) {
    kit::TempProfile profile;
    Shell shell;
    platform::UpdateMenus(shell.frame);
    CMenu* menu = shell.frame->GetMenu();
    using namespace res;
    EXPECT_EQ(menu->GetMenuString(ID_SELECT_GAME, MF_BYCOMMAND), CString("Select a Game...\tF2"));
    EXPECT_EQ(menu->GetMenuString(ID_EXIT, MF_BYCOMMAND), CString("Exit\tAlt+F4"));
    // With no game running, scoring, statistics and automatic release are disabled.
    EXPECT_FALSE(menu->IsItemEnabled(ID_SCORING)) << "no game runs";
    EXPECT_FALSE(menu->IsItemEnabled(ID_STATISTICS));
    EXPECT_FALSE(menu->IsItemEnabled(ID_AUTOMATIC_RELEASE));
    // Submenu 3 is Language, matching the caption order checked in the previous test.
    CMenu* languages = menu->GetSubMenu(3);
    ASSERT_EQ(languages->GetMenuItemCount(), 1) << "languages without a name leave the menu";
    EXPECT_EQ(languages->GetMenuString(0, MF_BYPOSITION), CString("English"));
    EXPECT_TRUE(menu->IsItemChecked(ID_LANGUAGE_FIRST));
    // A second update must not add the language entry again.
    platform::UpdateMenus(shell.frame);
    EXPECT_EQ(languages->GetMenuItemCount(), 1);
}

TEST(View, LanguageCommandStoresTheChoice) {
    kit::TempProfile profile;
    Shell shell;
    // The first language command stores the choice in Main and also under Options/language in the
    // profile.
    shell.view->OnCommand(res::ID_LANGUAGE_FIRST);
    EXPECT_EQ(Main::GetLanguage(), CString("English"));
    EXPECT_EQ(platform::GetProfileString("Options", "language"), CString("English"));
}

TEST(View, HelpAndPagesOpenTheirAddresses) {
    kit::TempProfile profile;
    // ScriptedUi records each address the program asks to open, in call order, and the indices
    // below rely on that order.
    kit::ScriptedUi ui;
    Shell shell;
    shell.view->OnKeyDown(VK_F1, 1, 0);
    shell.view->OnKeyDown(VK_F6, 1, 0);
    shell.view->OnCommand(res::ID_RULES);
    shell.view->OnCommand(res::ID_TOURNAMENTS);
    ASSERT_EQ(ui.openedAddresses.size(), 4u);
    EXPECT_EQ(ui.openedAddresses[0], Main::LanguageText("help_online"));
    EXPECT_EQ(ui.openedAddresses[1], Main::LanguageText("domain"));
    EXPECT_EQ(ui.openedAddresses[2], Main::LanguageText("about_games_online")) << "rules with no game";
    EXPECT_EQ(ui.openedAddresses[3], Main::LanguageText("htmldir") + "tournaments.html");
}

TEST(View, PaintsTheEmptyTable) {
    kit::TempProfile profile;
    Shell shell;
    // Invalidate makes the view repaint before SaveBuffer writes the picture as PNG; the pixels
    // are then read through a client DC.
    shell.view->Invalidate();
    std::string png = kit::SaveBuffer(shell.view, "empty-table");
    ASSERT_FALSE(png.empty());
    CClientDC dc(shell.view);
    EXPECT_EQ(dc.GetPixel(400, 300), RGB(0, 128, 0));
    // (400, 300) lies on the table, which is drawn up to x = 820; (950, 300) lies to its right.
    EXPECT_EQ(dc.GetPixel(950, 300), RGB(110, 100, 14));
}

namespace {
// A view that notes that OnDestroy ran and then does the normal work, proving that closing the
// frame reaches the view. The flag is static, so it can still be read after the window is gone.
struct DestroyProbe : CTrumvaleView {
    void OnDestroy() override {
        destroyed = true;
        CTrumvaleView::OnDestroy();
    }
    static inline bool destroyed = false;
};
} // namespace

TEST(Frame, ClosingTheWindowDestroysTheViewFirst) {
    kit::TempProfile profile;
    using Probe = DestroyProbe;
    // The template is made with DestroyProbe in place of the normal view class.
    res::RegisterResources();
    std::unique_ptr<CSingleDocTemplate> docTemplate(
        CSingleDocTemplate::Make<CTrumvaleDoc, CMainFrame, Probe>(res::IDR_MAINFRAME));
    CFrameWnd* frame = docTemplate->OpenDocumentFile();
    CView* view = frame->GetActiveView();
    ASSERT_TRUE(frame->DestroyWindow());
    EXPECT_TRUE(Probe::destroyed);
    EXPECT_FALSE(view->HasTimer(1)) << "no tick reaches a destroyed view";
    EXPECT_EQ(view->GetSafeHwnd(), nullptr);
    // The C++ objects outlive DestroyWindow here, and the test deletes them itself, view first.
    delete view;
    delete frame;
}

TEST(FrameDeathTest, ExitEndsAtOnceWithStatusZero) {
    // With the threadsafe style, the death test runs in a child that re-executes the test binary
    // and runs only this test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    kit::TempProfile profile;
    // Exit must end the process with status 0 while the shell is still in scope; no output is
    // required.
    EXPECT_EXIT(
        {
            Shell shell;
            shell.frame->OnCommand(res::ID_EXIT);
        },
        ::testing::ExitedWithCode(0), "");
}
