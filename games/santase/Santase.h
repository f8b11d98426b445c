// Schnapsen (66): the local player (player 1, bottom) against the computer (player 2, top)
// with 24 cards, nine to ace. Six cards a hand, a talon of twelve whose bottom card lies face
// up as the trump card. While the talon is open any card may be played and both players draw
// after each trick; once it is closed or exhausted suit must be followed. Marriages count 20
// (40 in trumps), the nine of trumps may take the trump card, and the leader may close the
// talon. A deal ends when the leader reaches 66 or the hands are empty; the match goes to 11
// game points. Like the other games it keeps no pointer to the view: the view passes itself
// with every click and tick, and every card reaches the table through PlayCard.
#pragma once

#include "DlgRezultatSantase.h"
#include "Main.h"

#include <array>

class Santase : public Main {
  public:
    Santase();
    ~Santase() override;

    // --- Phases, slots and card codes
    enum Phase {
        kPhaseDealing = 0,
        kPhaseLastCard = 1, // the deal's last card is flying
        kPhaseOpen = 2,     // play with the talon open
        kPhaseClosed = 3,   // the talon is closed or exhausted
    };
    static constexpr int kHandSize = 6;
    static constexpr int kTalonFirst = 13, kTalonLast = 23, kTrumpSlot = 24;
    static constexpr int kMatchPoints = 11;
    static constexpr int HandFirst(int player) { return (player - 1) * kHandSize + 1; }
    static constexpr int HandLast(int player) { return player * kHandSize; }
    static constexpr int TableSlot(int player) { return 32 + player; }
    static constexpr int Other(int player) { return player == 1 ? 2 : 1; }

    // Sort codes: suit * 10 + s (s 1..6 = nine, jack, queen, king, ten, ace), trumps 100 + s.
    static constexpr bool IsTrump(int code) { return code > 100 && code < 107; }
    static constexpr int Strength(int code) { return code % 10; }
    // The suit of a sort code, the trump suit for a trump; 0 for anything else.
    int SuitOf(int code) const;
    // Dealt codes: suit * 10 + r (r 1..6 = nine, ten, jack, queen, king, ace).
    static constexpr bool IsDealtCode(int code) {
        return code / 10 >= 1 && code / 10 <= 4 && code % 10 >= 1 && code % 10 <= 6;
    }
    static int CardPoints(int code);

    // --- What the game answers the view
    void InitSp() override;
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    void OnMouseMove(CWnd* view, int x, int y) override;
    void OnTimer1(CWnd* view) override; // dealing, flights, exchanges, draws, the trick's winner
    void OnTimer3(CWnd* view) override; // the opponent's move, the end of the deal
    void OnTimer4(CWnd* view) override; // the trick leaves the table
    void OnTimer7(CWnd* view) override; // the online move countdown
    // Slots 1..6: the local player may play that card now; slot 24: a click on the trump card
    // exchanges the nine or closes the talon now.
    bool CanPlayCard(int slot) const override;
    HCURSOR ChooseCursor(POINT point, const Main& shell) const override;
    void ToggleOpenCards(CWnd* view) override;
    void ShowScoring() override;
    int DigitKeyCards() const override { return kHandSize; }
    bool StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) override;
    void ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) override;
    // A match under way: either player has game points.
    bool LeavingAbandonsMatch() const override { return GamePoints[1] > 0 || GamePoints[2] > 0; }
    void LoadCardArt() override;

    // --- What the benchmark reads as well
    int Intelect(int player) const;
    BYTE m_dealOver = 0;

    // --- What the online tests read as well
    // A received dealt card: the deck's codes only, each once, while a deal is arriving.
    bool AcceptDealtCard(int code) const;
    void PuskaneNaKartta(CWnd* view, int slot) { PlayCard(view, 1, slot); }
    // The oldest received move (a hand position 1..6) played for player 2; false when there
    // is none or it names no card.
    bool PlayReceivedCard(CWnd* view);
    void DealEnd(CWnd* view);
    std::array<int, 3> DealPoints{};
    std::array<int, 3> GamePoints{};
    int m_cardsInHand = 0;
    DlgRezultatSantase m_dlgRezultat;
    BYTE m_joinPending = 0;
    CString m_joinerName;
    BYTE m_exchangeReceived = 0;
    BYTE m_closeReceived = 0;
    int m_closer = 0;
    int m_talonDraw = 0;
    int m_exchangeState = 0;
    BYTE Razdavane = 0;       // 1 while cards leave the deck
    BYTE m_receivingDeal = 0; // online guest: a new deal was announced and its cards arrive

  private:
    friend struct SantaseTestProbe;

    // --- Match and deal
    void InitSantase();
    void InitGame();
    void InitNewGame();
    void RandCards();
    int KartaZaRazdavane();
    // 0: recode for the trump suit and sort both hands; 11/12: sort hand 1/2; 2: close up
    // the talon after a card was taken from its top.
    void SortCards(int mode);
    int ReturnSortCard(int code) const;
    void RemoveFromHand(int slot);
    int PuskCard(int card, int player) const;
    int CountSuit(int suit, int player) const;

    // --- Online play. The host deals and decides who leads; each side sends its own moves.
    void InitOP(bool isHost);
    void SendKoiENaRed();
    void SendCards();
    void SendResult();
    // The host starts the next deal (or match) once both sides have scored the last one.
    void StartNextDeal(CWnd* view);

    // --- Rules of play
    // The card may be played by the player now (the follow rule once the talon is closed).
    bool IsLegal(int player, int card) const;
    // The one way a card reaches the table, whoever plays it (a click, a digit key, the
    // computer, a move received from the other program).
    void PlayCard(CWnd* view, int player, int slot);
    void PuskaneNaKarttaComputer(CWnd* view, int player);
    int CheckMarriage(int card, int player) const;
    bool HoldsTrumpNine(int player) const;
    // The player leads the current trick before playing to it, after 1..4 tricks, talon open.
    bool MayExchange(int player) const;
    bool MayClose(int player) const;
    void StartExchange(CWnd* view, int player);
    void CloseTalon(CWnd* view, int player);
    int Strelka();
    void InitVziatka();
    void AvtomatichnoPuskane(CWnd* view);
    void RememberPlayedCard(int slot);
    // The deal must end now: the leader has 66 or the hands are empty.
    bool DealFinished() const;

    // --- Computer player
    bool CheckVlastnaKarta(int card, int player) const;
    int CheckNGCard(int player, int suit) const;
    int CheckNMCard(int player, int suit) const;
    int GetMarriageQueen(int player) const;
    int GetLowPlainCard(int player) const;
    bool HasCard(int card, int player) const;
    bool InTalon(int card) const;
    bool InPlay(int card) const;
    bool Gone(int card) const { return !InPlay(card); }
    // Points and length of the trump run from the player's highest trump.
    struct TrumpRun {
        int points = 0;
        int length = 0;
    };
    TrumpRun GetTrumpRun(int player) const;

    // --- Deal end and match
    struct Award {
        int player = 0; // 0: nobody
        int points = 0;
    };
    // The game points a finished deal gives: leader on lead, deal points and tricks by player.
    static Award GamePointsFor(int leader, const std::array<int, 3>& dealPoints,
                               const std::array<BYTE, 3>& noTrick, int closer);
    void FillResultDialog();

    // --- Painting
    void DrawDealPoints(CDC* dc);
    void InvalidateDealPoints(CWnd* view);
    void PaintMarriage(CDC* dc, bool withSound, int player);
    void LoadCards();

    // --- Fields. Per-player arrays are indexed by player 1..2.
    std::array<POINT, 3> m_marriageXY{};
    int m_exchangeSlot = 0; // the hand slot the nine left for the trump place
    int m_marriageBy = 0;
    int m_marriageKind = 0;
    int m_statusX = 150, m_statusY = 170;
    CString m_statusText;

    // The values the computer's rules read, worked out once per choice: the player and the
    // other, the first hand slot, the trump suit, the highest and lowest trump, the trumps
    // of each, the marriage queen and its points, the low plain card, player 2's deal points.
    struct IntelectValues {
        int P = 0, O = 0, first = 0, t = 0;
        int T = 0, LT = 0, nT = 0, nO = 0, Q = 0, M = 0, LP = 0, DP = 0;
        TrumpRun run;
    };
    // The computer's card on lead (talon open; closed or exhausted) and following (a plain
    // card with the talon open; talon closed or exhausted).
    int IntelectLeadOpen(const IntelectValues& v) const;
    int IntelectLeadClosed(const IntelectValues& v) const;
    int IntelectFollowOpen(const IntelectValues& v) const;
    int IntelectTrumpForTenOrAce(const IntelectValues& v) const;
    int IntelectFollowClosed(const IntelectValues& v) const;
    void InvalidateHand(CWnd* view, int player);
    void InvalidateStatus(CWnd* view, int length);
    void InvalidateMarriages(CWnd* view);
    // The trump-card click or hover may act: no card in flight, no draw or exchange running.
    bool TrumpCardIdle() const;
    void ExchangeStep(CWnd* view);
    void DrawStep(CWnd* view);
    void EndDeal(CWnd* view);
    // Online messages by letter; each reads its own fields and checks what depends on the
    // game before acting.
    using Handler = void (Santase::*)(CWnd* view, WireLink& link);
    // The handler of a received letter; null for a letter Schnapsen does not take.
    static Handler FindHandler(const CString& letter);
    void MsgExchange(CWnd* view, WireLink& link);
    void MsgNewDeal(CWnd* view, WireLink& link);
    void MsgDealtCard(CWnd* view, WireLink& link);
    void MsgClose(CWnd* view, WireLink& link);
    void MsgMove(CWnd* view, WireLink& link);
    void MsgPlayerLeft(CWnd* view, WireLink& link);
    void MsgOpponentReady(CWnd* view, WireLink& link);
    void MsgSeatKind(CWnd* view, WireLink& link);
    void MsgRole(CWnd* view, WireLink& link);
    void MsgReadiness(CWnd* view, WireLink& link);
    void MsgJoinRequest(CWnd* view, WireLink& link);
    void MsgJoinAnswer(CWnd* view, WireLink& link);
    void MsgResult(CWnd* view, WireLink& link);
    void MsgEnd(CWnd* view, WireLink& link);
    // Seat 2 changes hands: moves received from its former player are dropped.
    void ForgetReceivedMoves();
};
