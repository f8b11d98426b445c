// Backgammon against the computer or, online, against a remote player. The board is held as screen positions:
// every checker (pool) rests on one of the sixteen slot positions of a place (a point, a bar or a tray), and
// every rule query finds a checker's place by comparing positions. Player 1 is the local user (checkers 0-14,
// dark, moving from point 0 toward 23), player 2 the computer or the remote player (checkers 15-29, light,
// moving from 23 toward 0). Every move, the mouse's, the computer's and a received one alike, goes through
// MovePool.
#pragma once

#include "Main.h"

#include <array>

class Tabla : public Main {
  public:
    Tabla();
    ~Tabla() override;

    // Places: points 0-23, the bars and the trays (borne-off checkers).
    static constexpr int kBar1 = 24, kBar2 = 25, kTray1 = 26, kTray2 = 27, kPlaces = 28;
    static constexpr int kPools = 30;
    // Track index of a checker that is borne off: no move starts from it.
    static constexpr int kOff = 200;
    // Track index of a drop that reaches no acceptable target.
    static constexpr int kNoTarget = 100;

    // --- Called by the view
    void InitSp() override;
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    void OnLButtonUp(CWnd* view, int x, int y) override;
    void OnMouseMove(CWnd* view, int x, int y) override;
    void OnRButtonDown(CWnd* view, int x, int y) override;
    void OnTimer1(CWnd* view) override;
    void OnTimer3(CWnd* view) override;
    HCURSOR ChooseCursor(POINT point, const Main& shell) const override;
    int DigitKeyCards() const override { return 0; }
    bool StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) override;
    void ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) override;
    // Leaving an online game always abandons it.
    bool LeavingAbandonsMatch() const override { return Online == 1; }
    // A board game has no hidden hands to open.
    bool OffersOpenCards() const override { return false; }

    // --- The board and the moves as the benchmarks and the online tests read them as well
    void SetView(CWnd* view) { m_view = view; }
    void InitGame();
    bool IsRectOpen(int point, int player) const;
    int GetSourceRect(int pool) const;
    int GetPoolRect(int pool) const;
    bool HaveWon(int player) const;
    bool HaveMove(int player) const;
    // The checker has a legal move with one of the moves left.
    bool CanMovePool(int pool) const;
    // A move of `d` pips from track index `from` to `to` fits the rules for the player
    // (bearing off is to = 24 for player 1, -1 for player 2).
    bool Fits(int player, int from, int to, int d) const;
    int GetRectPool(int point, int player) const;
    int CountPools(int point, int player) const;
    // The opponent is seated and the starter known (letter b).
    bool OpponentSeated() const { return m_opponentSeated; }
    bool IsGameOver() const { return m_gameOver; }
    std::array<POINT, kPools> m_poolPos{};
    std::array<POINT, 2> m_dicePos{};
    bool m_rolled = false;
    std::array<std::array<std::array<POINT, 2>, 8>, kPlaces> m_slots{};
    std::array<CRect, 26> m_rects{};
    std::array<int, 2> m_dice{6, 6};
    std::array<int, 4> m_moves{};

  private:
    friend struct TablaTestProbe;

    // --- Set-up (board model)
    // An online start; this side hosts when isServer is non-zero. The connection itself is
    // the online client's.
    void InitOP(int isServer);
    void InitTabla();

    // --- Online
    // Sends the first `length` characters of the text to the opponent through the server.
    void Send(const CString& text, int length);
    // A received name fits a seat and a history record.
    static bool IsValidOpponentName(const CString& name);

    // --- Drawing
    void DrawDice(CDC* dc);
    void DrawPools(CDC* dc);
    void InvalidateDice();

    // --- Moves and rules
    void RollDice();
    // Sets the dice as rolled (1-6 each) and the moves they give; RollDice draws them.
    void SetDice(int die1, int die2);
    // Shows a roll: the sound and the dice.
    void ShowRoll(int die1, int die2);
    bool MovePool(int pool, int x, int y);
    bool CheckMove(int pool, int x, int y);
    void CheckEndOfTurn(int player);
    int GetTargetRect(int pool, int x, int y) const;
    bool CheckReadyToExit(int player) const;
    bool IsBlot(int point, int player) const;
    void KillPool(int point, int player);
    void CompactRect(int point);
    bool HaveKiledPool(int player) const;

    // --- Turn control and board queries
    int GetMaxRectPool(int player) const;
    int GetMinRectPool(int player) const;
    bool HaveEnemy(int player) const;
    bool EnemyAhead(int player, int point) const;
    int GetMovesLeft() const;
    int GetDiceSum() const;

    // --- Computer player (player 2)
    void ComputerMove();

    // --- Hints
    void ShowHints(BYTE show);
    void PaintHints(BYTE show);

    // --- Game end
    void GameOver();

    // Where a drop on place t lands for the computer: one pixel inside its hit rectangle.
    POINT DropPoint(int point) const;
    static int PlayerOf(int pool) { return pool >= 15 ? 2 : 1; }

    // --- Fields
    HCURSOR m_cursor = nullptr;
    int m_dragPool = -1;
    int m_variant = 0;
    std::array<int, 60> m_outlineY{};
    std::array<int, 60> m_outlineX{};
    std::array<POINT, kPools> m_poolRest{};
    std::array<CBitmap, 7> m_diceBmp;
    CRect m_dragArea;
    bool m_painted = false;
    CBrush m_frameBrush, m_boardBrush, m_pointBrush;
    CPen m_pointPen, m_blackPen, m_framePen, m_darkPen, m_lightPoolPen, m_darkPoolPen;
    CBrush m_lightPoolBrush, m_darkPoolBrush;
    CWnd* m_view = nullptr;

    // The checkers' places as last worked out, with the rests they were worked out from:
    // the computer's rules ask about one unchanged board many times per move.
    mutable std::array<POINT, kPools> m_placesFrom{};
    mutable std::array<int, kPools> m_places{};
    mutable std::array<std::array<int, kPlaces>, 2> m_placeCounts{}; // per player 1, 2
    mutable bool m_placesKnown = false;
    void Invalidate34(POINT centre);
    void InvalidatePlace(int place);
    // The first slot of a place on which no checker of the player rests.
    POINT FreeSlot(int place, int player) const;
    bool RestsOn(int pool, int place) const;
    // The place (0-27) one of whose slot positions is p; -1 for none.
    int PlaceAt(POINT p) const;
    // Brings the places and per-place counts of the checkers up to date with m_poolRest.
    void RefreshPlaces() const;
    bool TryMove(int pool, int point);
    bool TryBearOff(int pool);
    // The computer's rule blocks; each returns true once a move was played.
    bool CoverOne(int anchor, int source);
    bool CoverTwo(int anchor, int source);
    bool Hit(int high, int low);
    bool RunOne(int anchor);
    bool RunTwo(int anchor);
    bool AnchorMatches(int anchor, int p) const;
    bool SourceMatches(int source, int count) const;
    bool ContactBlock();
    bool RaceBlock();
    bool BearOffBlock();
    bool FallbackBlock();
    bool LastResorts();
    void PassTurn(int to);
    // The received messages; each checks its field and its moment and drops a bad one.
    void ReceiveName(WireLink& link);
    void ReceiveStarter(WireLink& link);
    void ReceiveDice(const CString& field);
    void ReceiveMove(const CString& field);
    void ReceivePass(const CString& field);
    void ReceivePlayerLeft(WireLink& link);
    // The local player's roll, move (track indexes: -1 the bar, 0-23, -1 the tray as an end)
    // and pass, told to the opponent.
    void SendRoll();
    void SendMove(int from, int to);
    void SendPass();
    // The remote side's turn is on and its dice are rolled (or not, as asked).
    bool RemoteTurn(bool rolled) const;

    bool m_gameOver = false;
    bool m_opponentSeated = false;
    bool m_opponentGone = false;
};
