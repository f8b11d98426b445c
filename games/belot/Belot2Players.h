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
    void InitSp() override;
    void OnLButtonDown(CWnd* view, int x, int y) override;
    bool CanPlayCard(int slot) const override;
    void OnTimer1(CWnd* view) override; // dealing, flight, trick evaluation, phase changes
    void OnTimer2(CWnd* view) override; // one bid
    void OnTimer3(CWnd* view) override; // a turn: the computer's card, or a forced card of the player
    void OnTimer4(CWnd* view) override; // the end of an evaluated trick

    static constexpr int kWinningTotal = 151;

    // The slot the computer's rules choose for the seat on turn, by contract (the benchmark
    // plays through it as well).
    int ChooseCard(int seat);

  private:
    friend struct Belot2PlayersTestProbe;

    // --- Game, deal and phases
    void Init2();
    void InitGame2();
    int KartaZaRazdavane();

    // --- Bidding
    void ObiaviavaneComputer(CWnd* view);
    int Anonsi();

    // --- Trick play
    // The player's card plays itself when the rules leave one choice (Automatic release).
    void AvtomatichnoPuskane(CWnd* view);

    // --- Computer card play
    // The computer's move for the seat: its rules choose the card, which is then played.
    void PuskaneNaKarttaComputer(CWnd* view, int seat);
    int IntelectBoia(int seat);
    int IntelectBezKoz(int seat);
    int IntelectVsichkoKoz(int seat);
    // The no-trumps and all-trumps choice when following; `overtake` beats the led card when it can.
    int FollowWithoutTrumps(int seat, bool overtake);

    // --- Deal scoring, match end
    void InitRezDlg();
    void InitORezDlg();
    void InitNewGame();

    DlgRezultatB2P m_dlgRezultat;

    // The deal's scoring, step by step: belotes, announcements, then the contract (the capot
    // bonus, then undoubled, or doubled or redoubled); the hanging text is what a made deal
    // shows when earlier drawn deals left points.
    void ScoreBelotes();
    void ScoreAnnouncements();
    void ScoreContract();
    void ScoreUndoubled(const CString& hanging);
    void ScoreDoubled(int multiplier, const CString& hanging);
    // The seat's "took no trick" flag (seat 1 is the first entry).
    BYTE& NoTrick(int seat) { return BezVziatka[std::size_t(seat - 1)]; }
    void EraseComputerBubble(CWnd* view);

    // Contract values, indexed by ContractCode 1..6.
    using Values = std::array<int, 7>;
    // The computer's bid, step by step: the card values of its six slots, the announcement
    // and lead bonuses, its answer to the player's contract, the contract it would bid, a
    // double or redouble in its place, and the bid written into the game and the title.
    Values HandValues() const;
    void AddBiddingBonuses(Values& value);
    void ReactToPlayersBid(Values& value) const;
    int ChooseContract(const Values& value) const;
    int DoubleOrRedouble(const Values& value, int bid) const;
    void RecordBid(int bid);
};
