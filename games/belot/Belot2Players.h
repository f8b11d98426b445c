// Belote for two: the local player (seat 1, bottom) against the computer (seat 2, top) with
// a deck of 24 cards, of which each seat gets eight and eight stay undealt. The game keeps
// no pointer to the view: the view passes itself with every click and timer tick, and the
// game uses it for device contexts, invalidation and its timers.
#pragma once

#include "Belot.h"
#include "DlgRezultat.h"

#include <array>

class Belot2Players : public Belot {
  public:
    Belot2Players();
    ~Belot2Players() override;

    // --- Called by the view
    void InitSp();
    void OnLButtonDown(CWnd* view, int x, int y);
    bool CanPlayCard(int slot) const;
    void OnTimer1(CWnd* view); // dealing, flight, trick evaluation, phase changes
    void OnTimer2(CWnd* view); // one bid
    void OnTimer3(CWnd* view); // a turn: the computer's card, or a forced card of the player
    void OnTimer4(CWnd* view); // the end of an evaluated trick

    // An online start for two exists only as a readiness handshake; nothing offers it.
    void InitOP(bool host);
    bool CheckGotovnost();

    // --- Game, deal and phases
    void Init2();
    void InitGame2();
    void RandCards();
    int KartaZaRazdavane();

    // --- Bidding
    void ObiaviavaneComputer(CWnd* view);
    int Anonsi();

    // --- Trick play
    void SortCards(int mode);
    int ReturnSortCard(int face) const;
    void PuskaneNaKartta(int slot, CWnd* view);
    void AvtomatichnoPuskane(CWnd* view);
    int Strelka();
    void InitVziatka();
    // Card points of a card held under the contract.
    int CardPoints(int code) const;
    // A card the given seat may play to the trick now (the follow, trump and overtake rules).
    bool IsLegal(int seat, int card) const;

    // --- Computer card play
    void PuskaneNaKarttaComputer(CWnd* view, int seat);
    int IntelectBoia(int seat);
    int IntelectBezKoz(int seat);
    int IntelectVsichkoKoz(int seat);
    // The no-trumps and all-trumps choice when following; `overtake` beats the led card when it can.
    int FollowWithoutTrumps(int seat, bool overtake);
    // The slot the computer's rules choose for the seat on turn, by contract.
    int ChooseCard(int seat);

    // --- Deal scoring, match end
    void InitRezDlg();
    void InitORezDlg();
    void InitNewGame();

    static constexpr int kWinningTotal = 151;

    DlgRezultatB2P m_dlgRezultat;
    BYTE Gotovnost2 = 0;
    // The match totals of seats 1 and 2. The score sheet keeps 30 rows; the match keeps
    // counting past them, so that every match can end.
    std::array<int, 3> MatchTotal{};

  private:
    // The seat's "took no trick" flag (seat 1 is the first entry).
    BYTE& NoTrick(int seat) { return BezVziatka[std::size_t(seat - 1)]; }
    void RecordPlayed(int card);
    void RestartTimer(CWnd* view, UINT id, int speedKey, int defaultSpeed);
    void InvalidateCard(CWnd* view, POINT at);
    void EraseComputerBubble(CWnd* view);
    // The seat's deal points in the result dialog.
    int& DealPoints(int seat) {
        return seat == 1 ? m_dlgRezultat.m_dealPoints1 : m_dlgRezultat.m_dealPoints2;
    }
    int& GamePoints(int seat) {
        return seat == 1 ? m_dlgRezultat.m_gamePoints1 : m_dlgRezultat.m_gamePoints2;
    }
    bool HoldsAbove(int seat, int low, int high, int card) const;
};
