// Sergeant Major (3-5-8): the local player (seat 1, bottom) against two computer seats (2 at
// the right, 3 at the top) with a full deck of 52 cards: sixteen cards a hand and a widow of
// four. The dealer names the trump suit or no trump, or passes once a game for a new deal,
// exchanges cards with the widow and leads. The dealer must take 8 of the 16 tricks, the seat
// after him 3, the next 5; a deal scores the tricks taken less the quota, and a game is
// fifteen deals. Like the Belote games it keeps no pointer to the view: the view passes itself
// with every click and tick.
#pragma once

#include "DlgORezultat.h"
#include "DlgObiaviavaneBla.h"
#include "DlgRezultatBlato.h"
#include "Main.h"

#include <array>

class Blato : public Main {
  public:
    Blato();
    ~Blato() override;

    // --- Contracts, phases, slots and card codes
    // Contracts (Naddavane): 0 none or a pass, 1..4 the trump suit, 5 no trump.
    static constexpr int kPass = 0, kClubs = 1, kSpades = 4, kNoTrump = 5;
    static constexpr int kOptions = 6; // a pass and the five contracts
    enum Phase {
        kPhaseDealing = 0,
        kPhaseLastCard = 1, // the deal's last card is flying
        kPhaseTargets = 2,  // hands sorted, the quota balloons
        kPhaseContract = 3,
        kPhaseExchange = 4, // the local dealer exchanges with the widow
        kPhasePlay = 5,
    };
    // Sub-steps of the contract on timer 2 (m_contractStep).
    enum ContractStep { kStepIdle = 0, kStepBalloons = 1, kStepChosen = 2, kStepChoosing = 3 };
    static constexpr int kSeats = 3;
    static constexpr int kHandSize = 16;
    static constexpr int kTricks = 16;
    static constexpr int kDeals = 15;
    static constexpr int kWidowFirst = 49, kWidowLast = 52;
    // Slots: 0 the deck, 16s-15..16s seat s's hand, 49..52 the widow, 52 + s seat s's trick card.
    static constexpr int HandFirst(int seat) { return 16 * (seat - 1) + 1; }
    static constexpr int TableSlot(int seat) { return 52 + seat; }
    static constexpr int NextSeat(int seat) { return seat % 3 + 1; }

    // A card is suit * 100 + rank (2..14, the ace 14); under a suit contract the trumps are
    // 1000 + rank. These ask a code.
    static constexpr bool IsTrump(int code) { return code > 1000 && code < 1100; }
    static constexpr bool InSuit(int code, int suit) { return code > 100 * suit && code < 100 * suit + 100; }
    static constexpr int PlainSuit(int code) {
        return code > 100 && code < 500 && code % 100 > 1 ? code / 100 : 0;
    }
    static constexpr int Rank(int code) { return code % 100; }
    // The quota of a seat in a deal the dealer deals: 8, 3 for the next seat, 5 for the last.
    static int Quota(int dealer, int seat);

    // --- What the game answers the view
    void InitSp() override;
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    void OnLButtonUp(CWnd* view, int x, int y) override;
    void OnMouseMove(CWnd* view, int x, int y) override;
    void OnTimer1(CWnd* view) override; // trick winner, card flight, dealing
    void OnTimer2(CWnd* view) override; // quota balloons, the contract, the exchange or play
    void OnTimer3(CWnd* view) override; // a computer seat plays one card
    void OnTimer4(CWnd* view) override; // the trick leaves the table; the end of a deal
    bool CanPlayCard(int slot) const override;
    HCURSOR ChooseCursor(POINT point, const Main& shell) const override;
    void ToggleOpenCards(CWnd* view) override;
    void ShowScoring() override;
    int DigitKeyCards() const override { return 8; }
    void LoadCardArt() override;

    // --- What the benchmark reads as well
    // The rule's card for the seat on turn: its hand slot.
    int ChooseCard(int seat) const;
    POINT m_startXY{};
    std::array<CRect, 17> m_handRects;

  private:
    friend struct BlatoTestProbe;

    // --- Game and deal
    void InitBlato();
    // A new deal; a redeal (after a pass) keeps the dealer, the deal number and the quotas.
    void InitGame(bool redeal);
    void RandCards();
    int KartaZaRazdavane();
    // 0: sort the three hands; 1: recode for the contract and sort the hands and the widow;
    // 2: sort the local hand only.
    void SortCards(int mode);
    int ReturnSortCard(int code) const;
    void RemoveFromHand(int slot);
    // Automatic release does nothing in this game: the player always picks the card.
    void AvtomatichnoPuskane() {}

    // --- Rules of play
    // The seat may put this card into the trick now: it follows the led suit (the trumps
    // count as one suit) when it can, and otherwise plays anything.
    bool IsLegal(int seat, int card) const;
    // Counts the complete trick and names its winner.
    int Strelka();
    // The next trick: the winner leads.
    void InitVziatka();
    // The one way a card reaches the table, whoever plays it (a click, a digit key, the
    // computer): the card in the seat's hand slot flies to the seat's place in the trick.
    void PlayCard(CWnd* view, int seat, int slot);
    void PuskaneNaKartta(CWnd* view, int slot) { PlayCard(view, 1, slot); }

    // --- The contract and the exchange
    void ContractStep(CWnd* view);
    // The local dealer's click in the exchange: a widow card picked, or swapped into the hand.
    void ExchangeClick(CWnd* view, POINT p);
    // The exchange ends: sort, and the dealer leads.
    void StartPlay(CWnd* view);

    // --- Computer player
    int Anonsi(int seat);
    // The contract scores of a hand: [0] no trump, [1..4] the suits (before the used options).
    std::array<int, kOptions> ContractScores(int seat) const;
    void CHANGECARDS(int seat);
    void PuskaneNaKarttaComputer(CWnd* view, int seat);
    int IntelectBe1(int seat) const;
    int IntelectBe1BezKoz(int seat) const;

    // --- Hand queries (the hand: the non-empty slots of the seat's block, in slot order)
    int CheckNGCard(int seat, int suit) const;
    int CheckNMCard(int seat, int suit) const;
    int GetSmallestCard(int seat) const;
    int CountSuit(int suit, int seat) const;
    bool CheckVlastnaKarta(int card, int seat) const;
    int GetVlastnaKarta(int seat) const;
    int GetNextHigherCard(int seat, int card) const;
    int GetNextLowerCard(int seat, int card) const;
    int GetBigestCard(int seat, int suit, int first, int second) const;
    int PuskCard(int card, int seat) const;
    // The card belongs to suit k, the trumps when k is the trump suit.
    bool OfSuit(int code, int suit) const;
    // Cards the seat holds now.
    int HandCount(int seat) const;

    // --- Deal end and game end
    void InitRezDlg();
    void InitORezDlg(CWnd* view);
    void InitNewGame();
    // The column totals of the score table's stored deals, seats 1..3.
    std::array<int, 4> Totals() const;
    // The winner message for the final totals; won tells whether the local player counts as winner.
    static CString WinnerMessage(const std::array<int, 4>& totals, const std::array<CString, 11>& names,
                                 bool* won);

    // --- Painting
    void DrawCounters(CDC* dc);
    void InvalidateCounters(CWnd* view);
    void Obiaviavane(CWnd* view, int seat, int contract);
    void DrawBubble(CDC* dc, int seat, int contract);
    void DrawTargetBubbles(CDC* dc);
    void DrawBalloon(CDC* dc, POINT at, const CString& text);
    void LoadCards();
    // Index into BmpLice of a card code 100 * suit + rank; -1 for anything else.
    static int FaceIndex(int code);

    // --- Fields. Per-seat arrays are indexed by seat 1..3.
    std::array<std::array<BYTE, kOptions>, 4> m_usedOption{};
    int m_exchanging = 0;
    std::array<int, 4> m_target{};
    std::array<POINT, 4> m_bubbleXY{};
    std::array<CBitmap, 3> m_startBmp;
    int m_startState = 0;
    std::array<CRect, 5> m_widowRects;
    int m_selectedWidow = 0;
    DlgObiaviavaneBla m_dlgObiaviavane;
    BYTE m_buttonDown = 0;
    DlgORezultat m_dlgORezultat;
    int m_contractStep = 0;
    std::array<POINT, 3> m_targetBalloonXY{};
    DlgRezultatBlato m_dlgRezultatBlato;
    int m_dealNo = 0;
    // The live trick counters of the deal: tricks taken less the quota, seats 1..3.
    std::array<int, 4> DealResult{};
    BYTE Razdavane = 0; // 1 while cards leave the deck

    void InvalidateStart(CWnd* view);
    void PaintStartButtons();
    bool InStart(POINT p) const;
    // The point lies on the whole card at the slot's home position.
    bool InsideCardRect(int slot, POINT p) const;
    // The seat's position in the current trick: 0 leads, 1 second, 2 third.
    int TrickPlace(int seat) const;
    bool TrickComplete() const;
    int SeatCard(int slot) const;
    void Swap(int a, int b);
    void RecordVoid(int seat, int card);
};
