// Belote for three: the local player (seat 1, bottom) against two computer seats (seat 2 on
// the right, seat 3 at the top) with a deck of 24 cards, all of them dealt, eight to each
// seat. The declarer plays against the two others. The game keeps no pointer to the view:
// the view passes itself with every click and timer tick.
#pragma once

#include "Belot.h"
#include "DlgRezultat.h"

class Belot3Players : public Belot {
  public:
    Belot3Players();
    ~Belot3Players() override;

    // --- Called by the view
    void InitSp() override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    bool CanPlayCard(int slot) const override;
    void OnTimer1(CWnd* view) override; // dealing, flight, trick evaluation, phase changes
    void OnTimer2(CWnd* view) override; // one bid
    void OnTimer3(CWnd* view) override; // a turn: a computer seat's card, or a forced card of the player
    void OnTimer4(CWnd* view) override; // the end of an evaluated trick

    static constexpr int kWinningTotal = 151;

    // The slot the rules choose for the seat on turn, by contract; always a card the seat may
    // play (the benchmark plays through it as well).
    int ChooseCard(int seat) const;

  private:
    friend struct Belot3PlayersTestProbe;

    // --- Game, deal and phases
    void Init3();
    void InitGame3();
    int KartaZaRazdavane();

    // --- Bidding
    void ObiaviavaneComputer(CWnd* view, int seat);
    int Anonsi(int seat);

    // --- Trick play
    // The player's card plays itself when the rules leave one choice (Automatic release).
    void AvtomatichnoPuskane(CWnd* view);

    // --- Computer card play
    void PuskaneNaKarttaComputer(int seat, CWnd* view);
    int IntelectBoia(int seat) const;
    int IntelectBezKoz(int seat) const;
    int IntelectVsichkoKoz(int seat) const;

    // --- Deal scoring, match end
    void InitRezDlg();
    void InitORezDlg();
    void InitNewGame();

    DlgRezultatB3P m_dlgRezultat;

  protected:
    // What a card tells the others: the seat's announcements are declared with its first
    // card, and the suits it has shown it lacks.
    void CardPlayed(int seat, int slot) override;

  private:
    // The seat's "took no trick" flag (seat 1 is the first entry).
    BYTE& NoTrick(int seat) { return BezVziatka[std::size_t(seat - 1)]; }
    void EraseBubble(CWnd* view, int seat);
    void InvalidateRect(CWnd* view, POINT at, int width, int height, bool erase = false);
    // The first slot, in the order of MinCard, whose card the seat may play now.
    int LowestLegal(int seat) const;
    // The number of cards the seat holds.
    int Held(int seat) const;
    // The game points of a finished deal from its deal points: the declarer against the two
    // others, the local player's double, drawn deals and the hanging points.
    void ScoreGamePoints(int declarer);
};
