// Bridge: the start of a game, the deal with its flying cards, the sorting of the hands and
// the local player's cards going to the table.
#include "Bridge.h"

#include "CardTable.h"
#include "FullDeck.h"
#include "HostName.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Settings.h"
#include "Trace.h"

#include <algorithm>

namespace {
// This is the profile section that holds the player names.
const char* kOptions = "Options";
// Every undealt card starts here: ClickXY[0] and KartiXY[0] are the deck.
constexpr POINT kDeck = {181, 179};

// Screen points per seat for the name label, the trick-winner arrow, the speech balloon and the
// card played to the table. Seat 1's balloon is (0,0).
struct SeatPlaces {
    POINT name, arrow, balloon, table;
};
// Per seat 1..4: bottom, left, top, right.
constexpr SeatPlaces kSeats[5] = {
    {},
    {{360, 389}, {550, 350}, {0, 0}, {360, 270}},
    {{110, 259}, {110, 150}, {130, 235}, {435, 220}},
    {{360, 136}, {220, 130}, {340, 112}, {360, 170}},
    {{610, 259}, {650, 280}, {590, 235}, {285, 220}},
};

// Where card k (0..12) of the seat's hand rests.
constexpr POINT HandPlace(int seat, int k) {
    // Seat 1 runs left to right with cards 42 px apart, so card 12 is at x 604. Seat 3 mirrors it
    // from x 604 leftward. Seat 2 runs down from y 70, and seat 4 (the default) runs up from y
    // 370, both 25 px apart.
    switch (seat) {
    case 1:
        return {100 + 42 * k, 407};
    case 2:
        return {15, 70 + 25 * k};
    case 3:
        return {604 - 42 * k, 15};
    default:
        return {700, 370 - 25 * k};
    }
}

// The seat that receives the first card of every circuit, by dealer.
constexpr int kFirstReceiver[5] = {0, 1, 4, 3, 2};
} // namespace

Bridge::Bridge() {
    // Bridge has four seats.
    BrIgrachi = 4;
}

Bridge::~Bridge() = default;

void Bridge::InitSp() {
    Local = 1;
    Online = 0;
    InitBridge();
    InitGame();
}

void Bridge::InitOP(bool host) {
    IsServer = host ? 1 : 0;
    Online = 1;
    InitBridge();
    InitGame();
}

// Order matters here: the hand slots of ClickXY are filled in the seat loop before the hit
// rectangles of slots 1..kHandSize are built from them.
void Bridge::InitBridge() {
    LoadSettings();
    CreateFixedBrushes();
    BrIgrachi = 4;
    OpenCards = 0;
    // Names are limited to nine characters; the host name is read whole and then cut.
    Name[1] = platform::GetProfileString(kOptions, "Name[1]", platform::HostName(9));
    // Seats 2 to 4 default to "Computer2", "Computer3" and "Computer4".
    for (int seat = 2; seat <= 4; ++seat)
        Name[std::size_t(seat)] =
            platform::GetProfileString(kOptions, ("Name[" + std::to_string(seat) + "]").c_str(),
                                       ("Computer" + std::to_string(seat)).c_str());
    LoadCardArt();
    LoadCards();
    // A random seat becomes the player to move, the leader and the dealer. InitGame then advances
    // the dealer before the first deal.
    KoiENaRed = RandKoiZapochva(4);
    KoiPuskaParvi = KoiRazdava = KoiENaRed;

    for (int seat = 1; seat <= 4; ++seat) {
        const SeatPlaces& p = kSeats[seat];
        NameXY[std::size_t(seat)] = p.name;
        StrelkaXY[std::size_t(seat)] = p.arrow;
        BalonXY[std::size_t(seat)] = p.balloon;
        // ClickXY holds table places and hand places side by side, indexed by TableSlot and
        // HandFirst.
        ClickXY[std::size_t(TableSlot(seat))] = p.table;
        MasaXY[std::size_t(seat)] = p.table;
        for (int k = 0; k < kHandSize; ++k)
            ClickXY[std::size_t(HandFirst(seat) + k)] = HandPlace(seat, k);
    }
    ClickXY[0] = KartiXY[0] = kDeck;
    // Hand cards overlap. So each rectangle runs from its card's x to the next card's x and covers
    // only the visible strip, while the last card gets its full width.
    for (int k = 1; k < kHandSize; ++k) {
        const POINT at = ClickXY[std::size_t(k)];
        m_handRects[std::size_t(k)] = CRect(at.x, at.y, ClickXY[std::size_t(k + 1)].x, at.y + CardHeight);
    }
    const POINT last = ClickXY[kHandSize];
    m_handRects[kHandSize] = CRect(last.x, last.y, last.x + CardWidth, last.y + CardHeight);
}

void Bridge::InitGame() {
    // The deck is drawn three deep at the start of a deal and thins in KartaZaRazdavane.
    DeckDepth = 3;
    // Only a local game or the online host advances the dealer, and a dealer outside 1..4 is
    // clamped first. Dealer, bidder, player to move and leader all become that seat.
    if (Local || (Online && IsServer)) {
        KoiRazdava = NextSeat(std::clamp(KoiRazdava, 1, 4));
        KoiObiaviava = KoiENaRed = KoiPuskaParvi = KoiRazdava;
    }
    Faza = kDealing;
    Naddavane = 0;
    BrPas = 0;
    BidLevel = 0;
    Title = "Kardelo: " + LanguageText("Bridge") + " " + GetVersion() + " ";
    BrVziatki = 0;
    if (Local) Razdavane = 1;
    // All 53 slots are emptied and placed on the deck, so every card flies out from the same
    // point.
    for (int slot = 0; slot <= 52; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    MasaKarta.fill(0);
    StrelkaKam = 0;
    if (Local || (Online && IsServer)) {
        // Shuffling and loading happen only on the side that chose the dealer.
        RandCards();
        LoadCards();
    }
}

void Bridge::RandCards() {
    FullDeck::Shuffle(*this);
}

void Bridge::LoadCardArt() {
    FullDeck::LoadArt(*this);
}

void Bridge::LoadCards() {
    FullDeck::LoadCards(*this);
}

std::array<int, 52> Bridge::DealOrder(int dealer) {
    // For each of the 13 circuits, the four seats take turns, starting at kFirstReceiver[dealer]
    // and moving by NextSeat. Each seat gets the next slot of its hand. Example: dealer 2 makes
    // seat 4 receive first, so order[0] is HandFirst(4).
    std::array<int, 52> order{};
    const int first = kFirstReceiver[std::clamp(dealer, 1, 4)];
    std::size_t i = 0;
    for (int circuit = 1; circuit <= kHandSize; ++circuit)
        for (int n = 0, seat = first; n < 4; ++n, seat = NextSeat(seat))
            order[i++] = HandFirst(seat) + circuit - 1;
    return order;
}

int Bridge::KartaZaRazdavane() {
    if (KoiRazdava < 1 || KoiRazdava > 4) {
        TRACE("\n KartaZaRazdavane: no dealer");
        return 0;
    }
    // The four dealers' orders, worked out once.
    static const std::array<std::array<int, 52>, 4> kOrders = {DealOrder(1), DealOrder(2), DealOrder(3),
                                                               DealOrder(4)};
    const std::array<int, 52>& order = kOrders[std::size_t(KoiRazdava - 1)];
    // The first card of the order still on the deck; the deck thins as the deal passes
    // card 20 and card 40, and the deal ends with the last card.
    std::size_t next = 0;
    // Each call returns the next card in order that is still on the deck, so the timer deals one
    // card per flight.
    while (next < order.size() && !FullDeck::OnDeck(*this, order[next]))
        ++next;
    // Example: when the search stops at index 25, the deck drops to depth 2. At 40 or more it
    // drops to depth 1.
    if (next >= 20) DeckDepth = 2;
    if (next >= 40) DeckDepth = 1;
    // Index 51 is the last card. It is still returned, but dealing stops and the phase becomes
    // kDealt.
    if (next >= 51) {
        Razdavane = 0;
        Faza = kDealt;
    }
    return next < order.size() ? order[next] : 0;
}

// Codes are suit*100 + rank. Naddavane 1..4 names the trump suit, and its cards become 500 + rank
// so that they sort and win above all others. For example, with trump 3, code 312 becomes 512. No
// trump (5) keeps codes as they are, and any value outside 1..5 gives 0.
int Bridge::ReturnSortCard(int code) const {
    if (Naddavane < 1 || Naddavane > 5) return 0;
    if (Naddavane == 5) return code;
    const int suit = code / 100;
    return suit == Naddavane && code % 100 > 0 ? 500 + code % 100 : code;
}

void Bridge::SortCards(int mode) {
    for (int seat = 1; seat <= 4; ++seat) {
        const int first = HandFirst(seat);
        // Mode 1 recodes trumps before sorting, while mode 0 sorts the plain codes.
        if (mode == 1)
            for (int slot = first; slot < first + kHandSize; ++slot)
                Karti[std::size_t(slot)] = ReturnSortCard(Karti[std::size_t(slot)]);
        // Code and picture move together; the places stay. A stable insertion sort.
        for (int slot = first + 1; slot < first + kHandSize; ++slot) {
            const int code = Karti[std::size_t(slot)];
            CBitmap* const picture = KartiBmp[std::size_t(slot)];
            int to = slot;
            // The strict > keeps equal codes in their order. Empty slots (0) gather at the front
            // of the hand.
            for (; to > first && Karti[std::size_t(to - 1)] > code; --to) {
                Karti[std::size_t(to)] = Karti[std::size_t(to - 1)];
                KartiBmp[std::size_t(to)] = KartiBmp[std::size_t(to - 1)];
            }
            Karti[std::size_t(to)] = code;
            KartiBmp[std::size_t(to)] = picture;
        }
    }
}

// --- The fast tick

void Bridge::OnTimer1(CWnd* view) {
    // Only a local game runs this tick.
    if (!Local) return;
    // A complete trick: the arrow shows its winner (only seat 1 ever plays, so this waits).
    if (StrelkaKam < 1 && !MoveFlag &&
        std::all_of(MasaKarta.begin() + 1, MasaKarta.end(), [](int c) { return c != 0; })) {
        StrelkaKam = Strelka();
        // The index is the partnership: seats 1 and 3 give 0, and seats 2 and 4 give 1. The
        // winning pair's entry is cleared.
        BezVziatka[std::size_t((StrelkaKam - 1) % 2)] = 0;
        // Strelka has already raised BrVziatki. The clamp keeps the index inside KoiVzema.
        KoiVzema[std::size_t(std::clamp(BrVziatki, 0, int(KoiVzema.size()) - 1))] = StrelkaKam;
        const POINT at = StrelkaXY[std::size_t(StrelkaKam)];
        // The arrow is a 36-pixel square around its point, invalidated so that it is drawn.
        const CRect arrow(at.x - 2, at.y - 2, at.x + 34, at.y + 34);
        view->InvalidateRect(&arrow, TRUE);
        RestartTimer(view, 4, 4, 15);
    }
    if (MoveFlag) {
        // Each tick advances the card in flight by one step.
        CardTable::FlightStep(*this, view);
    }
    // A new card leaves the deck only after the previous one has landed. The deck is redrawn only
    // when its depth changes.
    if (Razdavane && !MoveFlag) {
        const int depth = DeckDepth;
        const int slot = KartaZaRazdavane();
        if (DeckDepth != depth) CardTable::InvalidateDeck(*this, view, ClickXY[0]);
        if (slot > 0) StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
    }
    // Once the last card has landed, the hands are sorted without trumps, the whole table is
    // redrawn, and the timer is restarted for bidding.
    if (!Razdavane && !MoveFlag && Faza == kDealt) {
        Faza = kBidding;
        CardTable::InvalidateDeck(*this, view, ClickXY[0]);
        SortCards(0);
        {
            CClientDC dc(view);
            Draw(&dc);
        }
        RestartTimer(view, 2, 2, 14);
    }
}

// --- The local player's cards

bool Bridge::CanPlayCard(int) const {
    // Every card may be played; no rule of following suit is checked here.
    return true;
}

int Bridge::SlotAt(POINT point) const {
    // Cards can be chosen only after the bidding is over and while no trick arrow is shown.
    if (StrelkaKam >= 1 || Faza != kBiddingOver) return 0;
    // n is the slot of seat 1's last card, which is 13 less the tricks played, and the clamp keeps
    // it at least 1. Example: after 4 tricks, slot 9 is last.
    const int n = kHandSize - std::clamp(BrVziatki, 0, kHandSize - 1);
    const POINT last = ClickXY[std::size_t(n)];
    const CRect whole(last.x, last.y, last.x + CardWidth, last.y + CardHeight);
    // The last card lies on top, so its full rectangle is tested before the strips.
    if (whole.PtInRect(point) && Karti[std::size_t(n)] != 0) return n;
    for (int k = 1; k < n; ++k)
        if (m_handRects[std::size_t(k)].PtInRect(point) && Karti[std::size_t(k)] != 0) return k;
    return 0;
}

void Bridge::OnLButtonDown(CWnd* view, int x, int y) {
    const int slot = SlotAt({x, y});
    // A click plays a card only in a local game and only on a card that SlotAt finds.
    if (slot > 0 && CanPlayCard(slot) && Local) PuskaneNaKartta(view, slot);
}

HCURSOR Bridge::ChooseCursor(POINT point, const Main& shell) const {
    const int slot = SlotAt(point);
    // Over a playable card the cursor is that card's cursor; anywhere else it is the normal one.
    return slot > 0 ? CardCursor(slot, shell) : shell.CursorNormal;
}

void Bridge::PuskaneNaKartta(CWnd* view, int slot) {
    if (slot < 1 || slot > kHandSize || Karti[std::size_t(slot)] == 0) return;
    const int card = Karti[std::size_t(slot)];
    // The card is stored by its place in the trick, chosen by who led. Leader 2 makes it the
    // fourth card, leader 3 the third, leader 4 the second, and any other leader the first.
    switch (KoiPuskaParvi) {
    case 2:
        ChetvartiPuska = card;
        break;
    case 3:
        TretiPuska = card;
        break;
    case 4:
        VtoriPuska = card;
        break;
    default:
        ParviPuska = card;
        break;
    }
    MasaKarta[1] = card;
    const auto table = std::size_t(TableSlot(1));
    // The table card takes its start point and picture from the hand slot before RemoveFromHand
    // shifts the hand.
    KartiXY[table] = KartiXY[std::size_t(slot)];
    KartiBmp[table] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[table], ClickXY[table], int(table));
    // When seat 2 led, seat 1's card completes the trick, so the turn does not pass.
    if (KoiPuskaParvi != 2) KoiENaRed = 2;
    if (Local) RestartTimer(view, 3, 3, 15);
    RemoveFromHand(slot);
    // Every slot that may have shifted is redrawn.
    for (int k = 1; k <= kHandSize - BrVziatki; ++k)
        InvalidateCard(view, ClickXY[std::size_t(k)]);
    // The card under the mouse has changed: the view chooses the cursor anew.
    view->OnSetCursor(view, 0, 0);
}

int Bridge::RemoveFromHand(int slot) {
    if (slot < 1 || slot > 52) return 0;
    // The seat comes from the slot in steps of 13. For example, slot 20 gives seat 2.
    const int first = HandFirst((slot - 1) / kHandSize + 1), last = first + kHandSize - 1;
    // Later cards move down one place, so the hand stays packed from its first slot.
    for (int k = slot; k < last; ++k) {
        const auto next = std::size_t(k + 1);
        if (Karti[next] == 0) continue;
        Karti[std::size_t(k)] = Karti[next];
        KartiBmp[std::size_t(k)] = KartiBmp[next];
    }
    // The last filled slot, now a duplicate, is cleared and returned.
    for (int k = last; k >= first; --k)
        if (Karti[std::size_t(k)] != 0) {
            Karti[std::size_t(k)] = 0;
            return k;
        }
    return 0;
}

int Bridge::Strelka() {
    // The trick is counted before the winner is found, so BrVziatki already includes this trick.
    ++BrVziatki;
    const std::array<int, 5> card = MasaKarta;
    // A trump wins over everything.
    for (int seat = 1; seat <= 4; ++seat) {
        // Once any card is a recoded trump (above 500), the highest card on the table wins, since
        // trumps outrank every plain code.
        if (card[std::size_t(seat)] <= 500) continue;
        int best = seat;
        for (int other = 1; other <= 4; ++other)
            if (card[std::size_t(other)] > card[std::size_t(best)]) best = other;
        return best;
    }
    const int suit = ParviPuska / 100;
    // If the led card is not a plain suit card, seat 1 wins.
    if (ParviPuska < 101 || ParviPuska > 499 || ParviPuska % 100 == 0) return 1;
    int best = 0;
    // Otherwise the highest card of the led suit wins. Example: with the lead 305 and cards 305,
    // 312, 108, 302, seat 2 wins.
    for (int seat = 1; seat <= 4; ++seat) {
        const int c = card[std::size_t(seat)];
        if (c / 100 == suit && (best == 0 || c > card[std::size_t(best)])) best = seat;
    }
    return best == 0 ? 1 : best;
}

void Bridge::InitVziatka() {
    // The trick winner leads the next trick and is to move.
    KoiPuskaParvi = KoiENaRed = StrelkaKam;
    StrelkaKam = 0;
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = ChetvartiPuska = 0;
}

// --- What the view asks besides

void Bridge::ToggleOpenCards(CWnd* view) {
    // This flips the cards from seat 2's first slot to slot 52, which are the other three hands.
    FlipOpenCards(view, HandFirst(2), 52);
}

void Bridge::ShowScoring() {
    AfxMessageBox(LanguageText("This game keeps no score."));
}
