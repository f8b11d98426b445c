// Bridge for the local player (seat 1, bottom) against three computer seats (2 left, 3 top,
// 4 right): the deal of 13 cards to each seat with its flying cards, the sorted hands, one
// auction (the local player through the bidding dialog, the computer seats passing; four
// passes deal anew), and after it the local player's cards played to the table. Nothing is
// scored. The view passes itself with every click and timer tick.
#pragma once

#include "Bidding_Bridge.h"
#include "Helper.h"
#include "Main.h"

#include <array>

class Bridge : public Main {
  public:
    Bridge();
    ~Bridge() override;

    // The phases of a deal (Faza).
    enum Phase { kDealing = 0, kDealt = 1, kBidding = 2, kBiddingOver = 3 };
    // Slots: 0 the deck, 13(s - 1) + 1 .. 13s seat s's hand, 52 + s seat s's table card.
    static constexpr int kHandSize = 13;
    static constexpr int HandFirst(int seat) { return kHandSize * (seat - 1) + 1; }
    static constexpr int TableSlot(int seat) { return 52 + seat; }
    static constexpr int NextSeat(int seat) { return seat % 4 + 1; }

    // --- Called by the view
    void InitSp() override;
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    void OnTimer1(CWnd* view) override; // trick end, card flight, dealing, end of the deal
    void OnTimer2(CWnd* view) override; // one call of the auction
    bool CanPlayCard(int slot) const override;
    HCURSOR ChooseCursor(POINT point, const Main& shell) const override;
    void ToggleOpenCards(CWnd* view) override;
    void ShowScoring() override;
    void LoadCardArt() override;

  private:
    friend struct BridgeTestProbe;

    // --- Game and deal
    void InitOP(bool host);
    void InitBridge();
    void InitGame();
    void RandCards();
    // The next slot to deal in the dealer's order, 0 when every card has left the deck.
    int KartaZaRazdavane();
    // The order in which the 52 slots leave the deck for a dealer 1..4.
    static std::array<int, 52> DealOrder(int dealer);
    // Mode 0 sorts every hand by code; mode 1 first recodes the strain's suit as trumps.
    void SortCards(int mode);
    int ReturnSortCard(int code) const;
    void LoadCards();

    // --- Playing the local player's cards
    // The hand slot a click at the point plays; 0 for none.
    int SlotAt(POINT point) const;
    void PuskaneNaKartta(CWnd* view, int slot);
    int RemoveFromHand(int slot);
    int Strelka();
    void InitVziatka();

    // --- The auction
    void ObiaviavaneComputer(CWnd* view, int seat);
    int Anonsi(int seat);
    void DrawBubble(CDC* dc, int seat, int strain, int level);
    // The title that names the contract after the local player's call ("with" and the
    // double or redouble when `call` is 7 or 8).
    CString ContractTitle(int call) const;

    int BrPas = 0;
    int KoiObiaviava = 0; // the seat to call; 0 while the local player's dialog is open
    std::array<CRect, 14> m_handRects{};
    int BidLevel = 0;
    BYTE Razdavane = 0;
    Bidding_Bridge m_dlgBidding;
    Helper m_numText;

    // Removes the balloon of the seat before `seat` (none for seat 1, which has no balloon).
    void EraseBubbleBefore(CWnd* view, int seat) const;
};
