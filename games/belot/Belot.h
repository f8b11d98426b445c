// The common base of the Belote games for two, three and four players: card codes, hands,
// the deal reset, bidding and announcement state, hand queries, announcements and belote,
// the card art and the painting of the Belote table.
#pragma once

#include "Announcement.h"
#include "DlgNaddavane.h"
#include "DlgORezultat.h"
#include "Main.h"

#include <array>

class Belot : public Main {
  public:
    Belot();
    ~Belot() override;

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

    // --- Set-up of a game and of a deal
    void InitBelot();
    void InitDeal();
    void RemoveFromHand(int slot);

    // --- Card art
    void LoadCardArt();
    void LoadCards();

    // --- Painting of the table
    void Draw(CDC* dc);
    void DrawBubble(CDC* dc, int seat, int code, int index);
    void ShowAnnouncement(int seat, int code, int index, CDC* dc, bool sound);
    void ObiaviavaneBelot(int seat, CDC* dc, bool sound);
    void DrawNames(CDC* dc);
    void DrawDealer(CDC* dc, int x, int y);
    void DrawDealer(CDC* dc, POINT p) { DrawDealer(dc, p.x, p.y); }
    void DrawCountdown(CDC* dc);
    // The outline of a speech balloon at (x, y) for a text of the given length.
    static std::array<POINT, 45> BubbleOutline(int x, int y, int textLength);
    // The text a bubble code shows; empty for codes that draw no text.
    static CString BubbleText(int code);

    // --- Hand queries (read only)
    int PuskCard(int card, int player) const;
    int MinCard(int player) const;
    int GetSmallestCard(int player) const;
    int CheckNMCard(int player, int suit) const;
    int CheckNGCard(int player, int suit) const;
    int GetNextHigherCard(int player, int card) const;
    int GetNextLowerCard(int player, int card) const;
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
    static CString AnnouncementText(int code);
    // Announcements compare as plain codes: the higher of the seat's two codes.
    int BestAnnouncement(int seat) const;

    // --- Fields, in the order of the design. Per-seat arrays are indexed by seat 1..4.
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
    DlgORezultat m_dlgORezultat;
    int Visiashti = 0;
    BYTE RezPokazan = 0;
    BYTE ORezPokazan = 0;
    BYTE Pauza = 0;

  protected:
    static bool ValidSeat(int seat) { return seat >= 1 && seat <= 4; }
    // The slots a player's cards lie in now: 8p-7 .. 8p-BrVziatki; first > last when none.
    int HandFirst(int player) const { return 8 * player - 7; }
    int HandLast(int player) const;
    int Card(int slot) const;

  private:
    void PaintCard(CDC* dc, const CBitmap* bitmap, POINT at);
    void PlayVoice(int number, int seat);
    // The online countdown ran out while the local bidding dialog is open.
    void AutoPass();
};
