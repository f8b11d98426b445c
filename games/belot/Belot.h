// The common base of the Belote games for two, three and four players: card codes, hands,
// the deal reset, bidding and announcement state, hand queries, announcements and belote,
// the card art and the painting of the Belote table.
#pragma once

#include "Announcement.h"
#include "BelotDescription.h"
#include "DlgNaddavane.h"
#include "DlgORezultat.h"
#include "Main.h"
#include "SpeechBubble.h"

#include <algorithm>
#include <array>
#include <optional>

class Belot : public Main {
  public:
    Belot();
    ~Belot() override;
    // The contract, its declarer (the highest seat that bid it) and any double or redouble.
    CString ContractTitle() const override;

    // --- Contracts, phases and slots
    // Contracts (Naddavane) and bids: a pass, the four suits, no trumps, all trumps, double, redouble.
    static constexpr int kPass = 0, kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4, kNoTrumps = 5,
                         kAllTrumps = 6, kDouble = 7, kRedouble = 8;
    static constexpr bool IsSuitContract(int contract) { return contract >= kClubs && contract <= kSpades; }
    // The phases of a deal (Faza).
    enum Phase {
        kPhaseFirstDeal = 0,    // the first round of cards leaves the deck
        kPhaseFirstLanding = 1, // its last card is flying
        kPhaseBidding = 2,
        kPhaseSecondDeal = 3,  // the rest of the cards leave the deck
        kPhaseLastLanding = 4, // the deal's last card is flying
        kPhasePlay = 5,
        kPhaseWaiting = 6, // online: waiting for every seat
    };
    // Slots of Karti: 0 the deck, 8p-7..8p seat p's hand, 32 + p seat p's card on the table.
    static constexpr int kDeckSlot = 0;
    static constexpr int TableSlot(int seat) { return 32 + seat; }

    // --- Card codes
    // FaceCode: suit * 10 + face, face 1..8 = 7, 8, 9, 10, J, Q, K, A (before the contract).
    // SortCode: suit * 10 + plain order (7, 8, 9, J, Q, K, 10, A = 1..8).
    // TrumpCode: 100 + trump order (7, 8, Q, K, 10, A, 9, J = 1..8), the trump suit of a suit contract.
    // All trumps: suit * 10 + trump order for every suit.
    // Every conversion gives 0 for a code that is no card.
    static constexpr int kFaces = 8;
    static int SuitOf(int faceCode);        // 1..4, 0 for no card
    static int FaceOf(int faceCode);        // 1..8, 0 for no card
    static int SortCode(int faceCode);      // plain order
    static int TrumpCode(int faceCode);     // 101..108
    static int AllTrumpsCode(int faceCode); // suit * 10 + trump order
    // The code a dealt card takes once the contract (1..6) is known; other contracts keep the FaceCode.
    static int CodeForContract(int faceCode, int contract);
    // Back from a code held under a contract to the FaceCode (the inverse of CodeForContract).
    static int FaceCodeOf(int code, int contract);
    // The plain SortCode of a card held under a contract (the list of played cards keeps these).
    static int PlainSortCode(int code, int contract);
    // Picture id of a FaceCode in the card-art face sets: 100 * suit + rank, ace 14.
    static int FaceBitmapId(int faceCode);
    // Index into BmpLice of a FaceCode for the deck of the player count; -1 when the deck lacks it.
    static int FaceIndex(int faceCode, int players);

    // A trump of a suit contract (101..108).
    static constexpr bool IsTrump(int code) { return code > 100; }
    // The suit 1..4 of a plain code (suit * 10 + 1..8); 0 for a trump or no card.
    static constexpr int PlainSuit(int code) {
        return code > 10 && code < 50 && code % 10 != 0 ? code / 10 : 0;
    }

    // --- What every Belote game answers the view
    void LoadCardArt() override;
    HCURSOR ChooseCursor(POINT point, const Main& shell) const override;
    void ToggleOpenCards(CWnd* view) override;
    void ShowScoring() override;
    int DigitKeyCards() const override { return 8; }
    void Draw(CDC* dc) override;
    void DrawNames(CDC* dc) override;
    // What a game adds to a played card. The seat declares the belote its card makes.
    virtual bool DeclaresBelote(int seat) const { return seat > 0; }
    // The first trick: the seat declares its announcements (by default both, one bubble each).
    virtual void DeclareAnnouncements(int seat, CDC* dc);
    // The card lies on the table and is still in the hand: what the others may learn from it.
    virtual void CardPlayed(int seat, int slot) { (void)seat, (void)slot; }

    // --- Played by the benchmarks as well
    // A card the seat may play to the trick now (follow, trump, overtrump, go higher in all trumps).
    bool IsLegal(int seat, int card) const;
    // Card points of a card held under the contract.
    int CardPoints(int code) const;
    // The one way a card reaches the table, whoever plays it: the click, a digit key, the
    // computer or a received move. The card in the seat's hand slot flies to the table.
    void PlayCard(CWnd* view, int seat, int slot);
    DlgORezultat m_dlgORezultat;

  protected:
    // --- Set-up of a game and of a deal
    // A new match for BrIgrachi seats: InitBelot, the names of the computer seats 3 and 4 from
    // the profile in a local game, the score sheet's names and counters, the match totals.
    void InitMatch();
    // Shuffles the deck of the player count (24 cards from the nine up, or 32) into slots 1..N
    // as FaceCodes, each slot with its card's picture.
    void RandCards();
    void InitDeal();

    // --- The trick, for two, three or four seats
    // Mode 0: the first five cards of every hand by FaceCode; mode 1: recodes every hand for
    // the contract and sorts its eight cards.
    void SortCards(int mode);
    // Counts the complete trick, credits its points to the winner's side and returns the winner.
    int Strelka();
    // The next trick: the winner leads.
    void InitVziatka();
    // The seat's partner (four players) holds the trick so far.
    bool IsPartnerWinning(int seat) const;
    // The deal's game points join the match: a new row of the score sheet (while it has rows)
    // and the match totals, which count past the sheet's rows; the sheet's totals are summed anew.
    void RecordDealOnSheet();
    // Where the seat plays in the current trick: 0 leads, 1 second, ...
    int TrickPlace(int seat) const;

    // --- Card art
    void LoadCards();

    // --- Painting of the table
    void DrawBubble(CDC* dc, int seat, int code, int index);
    // What that bubble covers, its outline included; empty for a code that draws nothing.
    CRect BubbleRect(int seat, int code, int index) const;
    // The bubble code (100 up) the seat's declared announcement at index shows; 0 for none. Two
    // of a kind show as one bubble at the first place.
    int AnnouncementBubble(int seat, int index) const;
    void ShowAnnouncement(int seat, int code, int index, CDC* dc, bool sound);
    void DrawCountdown(CDC* dc);

    // --- Hand queries (read only)
    int PuskCard(int card, int player) const;
    int MinCard(int player) const;
    int GetSmallestCard(int player) const;
    int CheckNMCard(int player, int suit) const;
    int CheckNGCard(int player, int suit) const;
    int GetNextHigherCard(int player, int card) const;
    int GetBigestCard(int player, int suit, int best, int second) const;
    int CountSuit(int suit, int player) const;
    bool CheckVlastnaKarta(int card, int player) const;
    int GetVlastnaKarta(int player) const;
    bool CheckVlastnaKartaAfter(int card) const;
    bool CheckVlastnaKartaVziatka(int card) const;
    bool IsCardInHands(int card) const;
    bool HasCard(int card, int player, bool allEight) const;

    // --- Shared computer-player card rules. Each names a card (Cakane: a trump code; the
    // others: a hand slot) or gives 0, and the caller goes on with its own next rule.
    int Cakane(int player) const;
    int PuskDrBMaxCard(int player) const;
    int PuskDrBMinCard(int player) const;
    int PuskVlastnaKarta(int player, int next, int partner, int previous) const;
    int CheckIzbivane(int player, int partner);

    // --- Announcements and belote
    int DetectAnnouncements(bool asked, int player);
    bool CheckBelot(int card, int player) const;
    static int AnnouncementPoints(int code);
    // What an announcement found among the first five cards adds to a computer bidder's value
    // of each contract 1..6.
    static std::array<int, 7> BiddingBonus(int code);
    static CString AnnouncementText(int code);
    // Announcements compare as plain codes: the higher of the seat's two codes.
    int BestAnnouncement(int seat) const;

    // --- Fields. Per-seat arrays are indexed by seat 1..4.
    std::array<int, 5> BrBelot{};
    std::array<int, 5> BelotPokazan{};
    std::array<int, 5> Obiava1{};
    std::array<int, 5> Obiava2{};
    std::array<POINT, 5> BelotXY{};
    std::array<std::array<POINT, 2>, 5> ObiavaXY{};
    int BrPas = 0;
    int KoiObiaviava = 0;
    std::array<std::array<int, 5>, 5> InitialSuitCount{}; // [seat][suit 1..4]
    DlgNaddavane m_dlgNaddavane;
    Announcement m_dlgAnnouncement;
    std::array<BYTE, 8> BelotVziatka{};
    std::array<BYTE, 5> JoinPending{};
    std::array<CString, 5> JoinName;
    std::array<std::array<BYTE, 2>, 5> ObiavaKazana{};
    int Visiashti = 0;
    BYTE RezPokazan = 0;
    BYTE ORezPokazan = 0;
    BYTE Pauza = 0;
    // The deal's card points and its game points per side (seats 1..3, or the pairs 1 and 2).
    // Hands a result dialog the deal's tricks and cards for its Details view.
    template <class Dialog> void CopyDealCards(Dialog& d) const {
        for (std::size_t t = 1; t < d.m_koiVzema.size(); ++t)
            d.m_koiVzema[t] = KoiVzema[t];
        for (std::size_t i = 1; i < d.m_izigraniKarti.size(); ++i)
            d.m_izigraniKarti[i] = IzigraniKarti[i];
    }
    std::array<int, 5> DealPoints{};
    std::array<int, 5> GamePoints{};
    // The match's totals per side. The score sheet shows 30 deals; the match counts past them.
    std::array<int, 5> MatchTotal{};

    static bool ValidSeat(int seat) { return seat >= 1 && seat <= 4; }
    // The slots a player's cards lie in now: 8p-7 .. 8p-BrVziatki; first > last when none.
    int HandFirst(int player) const { return 8 * player - 7; }
    // Inline: the computer's rules ask these at every step of every hand scan.
    int HandLast(int player) const { return 8 * player - std::clamp(BrVziatki, 0, 8); }
    int Card(int slot) const { return slot >= 0 && slot < int(Karti.size()) ? Karti[std::size_t(slot)] : 0; }
    void InvalidateDealerMark(CWnd* view);

  private:
    friend struct BelotTestProbe;

    // Set-up, painting and hand steps that only the base takes.
    void InitBelot();
    void RemoveFromHand(int slot);
    // The code a dealt FaceCode takes under the contract; 0 for no card or no contract.
    int ReturnSortCard(int faceCode) const;
    // The side whose points a seat's tricks count for: the seat, or its pair with four players.
    int Side(int seat) const { return BrIgrachi == 4 ? (seat - 1) % 2 + 1 : seat; }
    void ObiaviavaneBelot(int seat, CDC* dc, bool sound);
    void DrawDealer(CDC* dc, int x, int y);
    void DrawDealer(CDC* dc, POINT p) { DrawDealer(dc, p.x, p.y); }
    // The outline of a speech balloon at (x, y) for a text of the given length.
    static std::array<POINT, 45> BubbleOutline(int x, int y, int textLength) {
        return SpeechBubble::Outline(x, y, textLength);
    }
    // The text a bubble code shows; empty for codes that draw no text.
    static CString BubbleText(int code);
    // Where DrawBubble draws that bubble; none for a code it draws nothing for.
    std::optional<POINT> BubblePlace(int seat, int code, int index) const;
    int GetNextLowerCard(int player, int card) const;

    int& TrickCard(int place);
    bool TrickComplete() const;
    // The highest trump on the table, or the highest card of the suit; 0 for none.
    int TableHighest(bool trumps, int suit) const;
    // The seat whose card takes the trick so far; 0 for none.
    int TrickWinner() const;
    bool HoldsAbove(int seat, int low, int high, int card) const;
    void RecordPlayed(int card);
    void PlayVoice(int number, int seat);
    // The online countdown ran out while the local bidding dialog is open.
    void AutoPass();
};
