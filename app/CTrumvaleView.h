// The one window in which the table is drawn, and the one place where mouse, keyboard,
// paint and timer events arrive. Events go to the active game, named by m_igra.
#pragma once

#include "CView.h"
#include "IzborNaIgra.h"
#include "Main.h"
#include "ModeDialog.h"
#include "OnlineClient.h"
#include "OnlineHost.h"

#include <map>
#include <memory>

struct GameRow;

class CTrumvaleView : public CView, public OnlineHost {
  public:
    CTrumvaleView();
    ~CTrumvaleView() override;

    // Timer ids and their periods.
    static constexpr UINT kTimerFast = 1;      // 1 ms: network drain, menu translation, animation
    static constexpr UINT kTimerBidding = 2;   // "Speed[2]" × 100 ms
    static constexpr UINT kTimerTurn = 3;      // "Speed[3]" × 100 ms
    static constexpr UINT kTimerTrickEnd = 4;  // "Speed[4]" × 100 ms
    static constexpr UINT kTimerMarquee = 5;   // 330 ms
    static constexpr UINT kTimerCountdown = 7; // 1000 ms

    int OnCreate(CREATESTRUCT* cs) override;
    void OnDestroy() override;
    void OnTimer(UINT id) override;
    void OnDraw(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;

    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CCmdUI* ui) override;

    void Timer1();
    void Timer2();
    void Timer3();
    void Timer4();
    void Timer5();
    void Timer7();

    // Language texts and commands.
    void TranslateMenu();
    void OnHelp();
    void OnLanguage(int n);
    void OnUpdateLanguage(int n, CCmdUI* ui);
    // Rebuilds the window caption for the active game.
    void UpdateTitle();

    // Web pages.
    void OnWebSite();
    void OnAuthor();
    void OnAboutGame();
    void OnRules();
    void OnForum();
    void OnInstructions();
    void OnTournaments();

    // Chooses the mouse cursor from what lies under it and sets it.
    void UpdateCursor();
    // The cursor for a point of the client area.
    HCURSOR ChooseCursor(POINT point);

    void OnSelectGame();
    void OnOpenCards();
    void OnScoring();
    void OnStatistics();
    void OnAutomaticRelease();
    void OnUpdateOpenCards(CCmdUI* ui);

    // Settings: each shows its dialog of m_main and applies the new values to the game.
    void OnPlayersNames();
    void OnSpeed();
    void OnCards();
    void OnScreen();
    void OnSound();

    // The Main whose title the marquee moves: the active game's, or the view's own.
    Main& TitleOwner();

    // The active game's object as its common base; null when no game runs.
    Main* ActiveGame() const { return m_game.get(); }
    // The active game as its own class; null when another game or none runs.
    template <class Game> Game* ActiveGameAs() const { return dynamic_cast<Game*>(m_game.get()); }
    // The table row of the active game; null when no game runs.
    const GameRow* ActiveRow() const;

    Main m_main;
    CString m_igra;
    IzborNaIgra m_izbor;
    bool m_ready = false;
    // Wakes a sleeping timer at the period it had (the fast timer, when a connection starts).
    void WakeTimer(UINT id);
    // Wakes every sleeping timer, when a game starts.
    void WakeTimers();
    // The server connection and the online dialogs.
    OnlineClient m_client{*this};

    // Makes the game active under its name; the view owns it from now on.
    void SetActiveGame(const CString& name, std::unique_ptr<Main> game);
    // Hands the active game's object over for deletion once none of its handlers or dialogs
    // runs any more, and makes no game active.
    void EndActiveGame();
    // The online client's way in (with no game active).
    void ConnectToServer();
    // Send message: the chat window of an online game.
    void OnShowChat();
    // The farewell of a running online game ("M" when a match is abandoned, "D").
    void LeaveOnlineGame();

    // What the online client uses of the window.
    CWnd* HostWindow() override { return this; }
    CString& GameName() override { return m_igra; }
    Main* RunningGame() override { return m_game.get(); }
    Main& ShellMain() override { return m_main; }
    // The online client's way back to the game selection. From inside the selection's own
    // loop (a connection that failed or was cancelled) the loop opens it again, so that
    // repeated tries never nest one selection inside another.
    void SelectGame() override;
    // Ends the online game and paints the table without it at once, so that no message or
    // dialog that follows shows the ended game behind it.
    void EndGame() override;
    bool StartOnlineGame(const CString& name, const OnlineStart& start) override;
    void PeerClosed() override;
    void WakeDrain() override { WakeTimer(kTimerFast); }

  private:
    void OpenPage(const CString& address);
    // The mode dialog of a game of the selection, made on first use and kept for the run.
    ModeDialog& ModeDialogFor(int selection);
    bool ConnectAndAskAgain();
    // Tells the player that a game or mode is not in this version yet.
    static void NotAvailable();

    // The active game while it may play and paint: none while the program is ending for
    // want of card art, so that nothing goes on behind the last messages.
    Main* PlayingGame() const;

    std::unique_ptr<Main> m_game;
    std::map<int, std::unique_ptr<ModeDialog>> m_modeDialogs;
    // Adds one to a start counter of the profile.
    static void CountStart(const char* key);
    // Lets the fast timer sleep once it has nothing to do: no game, no connection, nothing
    // received, the menu translated.
    void SleepFastTimerIfIdle();
    // Lets timer 2, 3, 4 or 7 sleep while no game runs: it has nothing to do then.
    void SleepGameTimerIfIdle(UINT id);
    void SleepTimer(UINT id);
    // The timers that sleep, with the periods they had.
    std::map<UINT, UINT> m_sleepingTimers;
    bool m_selecting = false;   // OnSelectGame is running
    bool m_selectAgain = false; // the online client asked for the selection meanwhile
};
