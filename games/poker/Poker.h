// The Poker table: the local player (seat 1, bottom) and 1 to 5 further seats that nobody
// plays. One deal of two cards to every seat, flying from the deck in the middle; the local
// cards face up, the others face down (face up while Open Cards is on). Nothing follows.
#pragma once

#include "Main.h"

#include <vector>

class Poker : public Main {
  public:
    Poker();
    ~Poker() override;

    // Seat counts that have a deal order and a layout.
    static constexpr int kMinSeats = 2, kMaxSeats = 6;

    // --- Called by the view
    // Starts with the seat choice stored by SetChoice (the mode dialog's index).
    void InitSp() override;
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    void OnTimer1(CWnd* view) override; // card flight and dealing
    void ToggleOpenCards(CWnd* view) override;
    void ShowScoring() override;

    // The mode dialog's choice 0..4 for 2..6 seats; anything else counts as six seats.
    void SetChoice(int choice) { m_choice = choice; }
    // Starts a game of choice + 2 seats.
    void InitSp(int choice);
    void InitGame();
    void LoadCardArt() override;

    BYTE Razdavane = 0;

  private:
    friend struct PokerTestProbe;

    void InitBridge();
    // Slots 1..52 take the shuffled cards, each showing its face.
    void RandCards();
    void LoadCards();
    // The next slot to deal, 0 when none is left.
    int KartaZaRazdavane();
    // The order in which the 2n dealt slots leave the deck, for n seats and dealer d.
    static std::vector<int> DealOrder(int seats, int dealer);

    int m_choice = kMaxSeats - kMinSeats;
    CString m_titleName, m_title; // the game's name as the title last read it, and that title
};
