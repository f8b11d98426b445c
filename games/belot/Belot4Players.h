// Belote for four: the local player (seat 1, bottom) and the computer partner opposite
// (seat 3) against two computer seats (2 right, 4 left), 32 cards, eight tricks a deal, a
// match to 151. Like the other Belote games it keeps no pointer to the view: the view
// passes itself with every click and tick. Online play (a host dealing and playing the
// computer seats, clients following its messages) takes the remote seats' bids and cards
// from Main's move queue; the roles are the Online and IsServer fields.
#pragma once

#include "Belot.h"
#include "DlgRezultat.h"

#include <array>
#include <initializer_list>

class Belot4Players : public Belot {
  public:
    Belot4Players();
    ~Belot4Players() override;

    // --- Called by the view
    void InitSp() override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    bool CanPlayCard(int slot) const override;
    void OnTimer1(CWnd* view) override; // dealing, flight, trick evaluation, phase changes
    void OnTimer2(CWnd* view) override; // one bid
    void OnTimer3(CWnd* view) override; // one turn
    void OnTimer4(CWnd* view) override; // collects the evaluated trick, ends the deal
    void OnTimer7(CWnd* view) override; // the online countdown, once a second
    void Draw(CDC* dc) override;
    // Pauses or resumes every game timer (the view offers no way to it yet).
    void TogglePause(CWnd* view);

    // --- Used by the benchmark as well: a new match, the bidder and the card choice.
    void InitNewGame();
    // The bidder's values V1..V6 of the seat's hand (index 1..6) before the choice.
    std::array<int, 7> BidValues(int seat) const;
    // The bid those values give: 0 pass, 1..6 a contract, 7 double, 8 redouble.
    int ChooseBid(int seat, const std::array<int, 7>& values) const;
    // The slot the contract's rule lists choose for the seat on turn, made legal.
    int ChooseCard(int seat);
    // Computer choices the rules of play refused in this game (traced, then replaced).
    int RefusedChoices = 0;

    // --- Online play through the server
    bool StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) override;
    void ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) override;
    bool LeavingAbandonsMatch() const override;
    void OnlineConnectionLost() override;

    bool DeclaresBelote(int seat) const override;
    void DeclareAnnouncements(int seat, CDC* dc) override;
    void CardPlayed(int seat, int slot) override;

    static constexpr int kWinningTotal = 151;
    // Online: the deal is over and its results are shown.
    static constexpr int kPhaseResults = 7;
    // Where the countdown is drawn.
    static constexpr int kCountdownX = 700, kCountdownY = 480;
    static constexpr int Partner(int seat) { return (seat + 1) % 4 + 1; }
    static constexpr int NextSeat(int seat) { return seat % 4 + 1; }
    static constexpr int PreviousSeat(int seat) { return (seat + 2) % 4 + 1; }
    static constexpr int Team(int seat) { return (seat - 1) % 2 + 1; }

  private:
    friend struct Belot4PlayersTestProbe;

    // --- Game, deal and phases
    void Init4();
    void InitGame4();
    int KartaZaRazdavane();

    // --- Bidding
    void LocalBid(CWnd* view);
    void ObiaviavaneComputer(CWnd* view, int seat);
    int Anonsi(int seat);

    // --- Play
    // The local player's card: the belote and announcement questions (online, their messages),
    // then the one play path. False when the card may not be played now.
    bool PuskaneNaKartta(CWnd* view, int slot);
    // A click, digit key or forced card of the local player, online or not.
    void PlayLocalCard(CWnd* view, int slot);
    void AvtomatichnoPuskane(CWnd* view);
    // The slot the forced-card rules pick for seat 1; 0 when the player must choose.
    int ForcedCard() const;
    void PuskaneNaKarttaComputer(CWnd* view, int seat);
    int IntelectBoia(int seat);
    int IntelectBezKoz(int seat);
    int IntelectVsichkoKoz(int seat);
    int GetPreferredSuitCard(int seat, int next, int partner, int previous);
    // A legal card in place of a choice the rules of play refuse: the lowest legal card of the
    // chosen suit above the chosen card, else the lowest legal card of that suit, else the
    // lowest legal card.
    int LegalReplacement(int seat, int slot) const;

    // --- A seat held by a remote person: its bid or card from Main's move queue
    void TakeRemoteBid(CWnd* view);
    // True when a card was played.
    bool TakeRemoteMove(CWnd* view);
    // The seat's bids and cards come from the move queue: a remote person's seat at the host,
    // every other seat at a client.
    bool QueuedSeat(int seat) const;

    // --- Online play through the server: the host deals and plays the computer seats, every
    // program counts itself as seat 1.
    void InitOP(bool host);
    void SendNames();
    void SendNames(int seat);
    void SendKoiENaRed();
    void SendCards();
    void SendResult(int seat);
    // Online end of a deal, after the score sheet: wait for every seat; the host seats the
    // players who asked to join during the deal.
    void EndOfDealOnline();
    // The local player's card online: played as a click plays it, then told to the others.
    void PuskaneNaKarttaOP(CWnd* view, int slot);
    // The countdown ran out while seat 1 is to play: its first legal card is played.
    void AutoPuskKard(CWnd* view);
    // A remote name as the table and the records may hold it: no ";" and no control characters.
    static CString CleanName(const CString& name);
    // The name this program gives the computer player at the seat (profile "Name[seat]").
    static CString ComputerName(int seat);
    // Received messages that were dropped as out of range or against the deal (traced).
    int DroppedMessages = 0;
    // The value of a one-digit text (a queue entry or a received field) in [low, high]; -1 for
    // anything else.
    static int Digit(const CString& text, int low, int high);
    // The auction allows the seat this bid now.
    bool BidAllowed(int seat, int bid) const;

    // --- Deal scoring, match end
    void InitRezDlg();
    void InitORezDlg();
    // After the score sheet: the next deal, one more deal, or the end of the match.
    void MatchDecision();

    DlgRezultat m_dlgRezultat;

    // Online sends of a computer seat's or the local player's card: its belote and first-trick
    // announcements (before the card), and the card itself.
    void SendBeloteAndAnnouncements(int seat, int slot);
    void SendCard(int seat, int slot);
    void OnlineHostNextDeal(CWnd* view);
    void SeatJoiners();
    void DropMessage(const char* what, const CString& text);
    // Received letters: each handler reads its own fields and checks what depends on the game.
    using Handler = void (Belot4Players::*)(CWnd* view, WireLink& link);
    // The handler of a received letter; null for a letter this game does not take.
    static Handler FindHandler(const CString& letter);
    void MsgName(CWnd* view, WireLink& link);
    void MsgFirstPlayer(CWnd* view, WireLink& link);
    void MsgDealtCard(CWnd* view, WireLink& link);
    void MsgBid(CWnd* view, WireLink& link);
    void MsgCard(CWnd* view, WireLink& link);
    void MsgPlayerLeft(CWnd* view, WireLink& link);
    void MsgSeatKind(CWnd* view, WireLink& link);
    void MsgHostFlag(CWnd* view, WireLink& link);
    void MsgBelote(CWnd* view, WireLink& link);
    void MsgAnnouncement(CWnd* view, WireLink& link);
    void MsgReadiness(CWnd* view, WireLink& link);
    void MsgJoinRequest(CWnd* view, WireLink& link);
    void MsgJoinAnswer(CWnd* view, WireLink& link);
    void MsgHistoryRow(CWnd* view, WireLink& link);
    void MsgSeatName(CWnd* view, WireLink& link);
    void MsgEnd(CWnd* view, WireLink& link);
    void MsgReady2(CWnd* view, WireLink& link);
    void MsgReady3(CWnd* view, WireLink& link);
    void MsgReady4(CWnd* view, WireLink& link);
    void PlayerLeft(CWnd* view, const CString& name);
    void AskToJoin(const CString& name, const CString& seatText);
    // The team's "took no trick" flag (team 1: seats 1 and 3).
    BYTE& NoTrick(int team) { return BezVziatka[std::size_t(team - 1)]; }
    void EraseBubble(CWnd* view, int seat, int height);
    void InvalidateHands(CWnd* view, int firstSeat, int lastSeat);
    void ShowBid(CWnd* view, int seat, int bid);
    void SetBidTitle(int seat, int bid, bool translateName);
    // Seat 1's answers to the declaration dialog, read when its card is played.
    bool m_localBelote = true;
    // Voids, signals and the played-card inferences of a card.
    void LearnFromCard(int seat, int card);
    // The deal's scoring, step by step: belotes, announcements, game points (the capot bonus,
    // then the contract undoubled, or doubled or redoubled); the hanging text leads the result.
    void ScoreBelotes();
    void ScoreAnnouncements();
    void ScoreGamePoints();
    void ScoreUndoubled(const CString& hanging);
    void ScoreDoubled(const CString& hanging);
    // The computer seat's card, one rule list per place in the trick: leading, second, third
    // (the partner led) and fourth (the partner played second).
    int SuitLead(int seat);
    int SuitSecond(int seat);
    int SuitThird(int seat);
    int SuitFourth(int seat);
    // Suit-contract helpers of the fourth seat's trump tables.
    int PartnerWinningTrumps(int seat) const;
    int OpponentsTrumps(int seat) const;
    int SuitFinalRules(int seat, bool partnerWinning);
    // The seat's first trump above the card; 0 for none.
    int LowestTrumpAbove(int seat, int card) const;
    // No trumps: the leading plan (AiMode) is updated at every lead, drawn at the first.
    void NoTrumpsLeadPlan(int seat);
    int NoTrumpsLead(int seat);
    int NoTrumpsSecond(int seat);
    int NoTrumpsThird(int seat);
    int NoTrumpsFourth(int seat);
    int AllTrumpsLead(int seat);
    int AllTrumpsSecond(int seat);
    int AllTrumpsThird(int seat);
    int AllTrumpsFourth(int seat);
    int AllTrumpsFourthPartnerWinning(int seat);
    int AllTrumpsFourthOpponentWinning(int seat);
    int AllTrumpsClosingSteps(int seat, bool partnerWinning);
    // All trumps, the led suit: the first held of the ranks in their order, and the seat's first
    // card above the card; 0 for none.
    int AllTrumpsFirstOf(int seat, std::initializer_list<int> ranks) const;
    int AllTrumpsFirstAbove(int seat, int card) const;
    // Small queries of the card choice.
    // The slot of the seat's card; 0 for no card.
    int SlotOfCard(int card, int seat) const;
    // The seat is known to hold no card of the suit (a trump suit included).
    void MarkVoid(int seat, int suit);
    // The seat's first card (of the suit; 0: of any) that no card in play beats; 0 for none.
    int FirstMaster(int seat, int suit) const;
    // The highest card of the first suit the seat holds two of while fewer than four are out.
    int ShortSuitTop(int seat) const;
    // The seat's lowest card of the suit; with none, marks the void and gives the lowest card.
    int LowestOfLed(int seat, int suit);
};
