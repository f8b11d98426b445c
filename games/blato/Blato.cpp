// Blato: the start of a game and of a deal, the shuffle, the order of dealing, sorting and
// recoding for the contract, and taking a card out of a hand.
#include "Blato.h"

#include "HostName.h"
#include "Profile.h"
#include "Random.h"
#include "Trace.h"

#include <algorithm>
#include <vector>

namespace {
const char* kOptionsSection = "Options";

// Tells whether two points are equal; dealing uses it to find slots still at the deck position.
bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// Table places per seat 1..3: the arrow, the name and the quota balloon.
constexpr POINT kArrow[4] = {{}, {550, 350}, {650, 280}, {220, 130}};
constexpr POINT kName[4] = {{}, {360, 387}, {610, 255}, {360, 132}};
// The balloons are indexed by seat - 1 and the other tables by seat, with entry 0 unused; seat 1's
// contract bubble entry is left zero.
constexpr POINT kTargetBalloon[3] = {{340, 358}, {590, 230}, {340, 112}};
constexpr POINT kContractBubble[4] = {{}, {}, {590, 230}, {340, 110}};
constexpr POINT kDeck = {181, 179};
constexpr POINT kTrick[4] = {{}, {335, 270}, {410, 219}, {335, 170}};
} // namespace

Blato::Blato() {
    BrIgrachi = kSeats;
}

Blato::~Blato() = default;

int Blato::Quota(int dealer, int seat) {
    if (dealer < 1 || dealer > 3 || seat < 1 || seat > 3) return 0;
    static constexpr int kAfterDealer[3] = {8, 3, 5};
    // (seat - dealer + 3) % 3 is 0 for the dealer (8), 1 for the next seat (3) and 2 for the last
    // (5). Dealer 3 and seat 1 give 1, so 3 tricks. Any seat or dealer outside 1..3 gets 0.
    return kAfterDealer[(seat - dealer + 3) % 3];
}

void Blato::InitSp() {
    Local = 1;
    Online = 0;
    InitBlato();
    InitGame(false);
}

void Blato::InitBlato() {
    LoadSettings();
    CreateFixedBrushes();
    m_dealNo = 0;
    BrIgrachi = kSeats;
    m_contractStep = kStepIdle;
    m_dlgORezultat.m_brIgrachi = kSeats;
    m_startState = 0;
    OpenCards = 0;
    m_selectedWidow = 0;
    m_exchanging = 0;
    for (auto& row : m_usedOption)
        row.fill(0);

    PaintStartButtons();
    m_startXY = {312, 387};

    CString host = platform::HostName(9);
    // An empty host name falls back to 'Player' as the stored default for seat 1.
    if (host.IsEmpty()) host = "Player";
    Name[1] = platform::GetProfileString(kOptionsSection, "Name[1]", host);
    Name[2] = platform::GetProfileString(kOptionsSection, "Name[2]", "Computer2");
    Name[3] = platform::GetProfileString(kOptionsSection, "Name[3]", "Computer3");
    for (std::size_t seat = 1; seat <= 3; ++seat)
        m_dlgORezultat.m_names[seat] = Name[seat];

    LoadCardArt();
    LoadCards();

    // If 3 is drawn, InitGame wraps the dealer round to seat 1.
    KoiPuskaParvi = RandKoiZapochva(3);
    KoiRazdava = KoiPuskaParvi; // the first deal moves the dealer on by one

    for (std::size_t seat = 1; seat <= 3; ++seat) {
        StrelkaXY[seat] = kArrow[seat];
        NameXY[seat] = kName[seat];
        m_targetBalloonXY[seat - 1] = kTargetBalloon[seat - 1];
        m_bubbleXY[seat] = kContractBubble[seat];
    }
    ClickXY[0] = kDeck;
    // Seat 1 lies along the bottom (x 50 to 575, 35 apart), seat 2 up the right edge (y 395 down
    // to 20), seat 3 along the top, and the widow at x 20 to 80, 20 apart.
    for (int j = 1; j <= 16; ++j)
        ClickXY[std::size_t(j)] = {50 + 35 * (j - 1), 407};
    for (int j = 17; j <= 32; ++j)
        ClickXY[std::size_t(j)] = {700, 395 - 25 * (j - 17)};
    for (int j = 33; j <= 48; ++j)
        ClickXY[std::size_t(j)] = {50 + 35 * (j - 33), 15};
    for (int j = kWidowFirst; j <= kWidowLast; ++j)
        ClickXY[std::size_t(j)] = {20 + 20 * (j - kWidowFirst), 140};
    for (int seat = 1; seat <= 3; ++seat)
        ClickXY[std::size_t(TableSlot(seat))] = kTrick[seat];

    // The visible strip of each card of the local hand; the last card whole.
    for (int k = 1; k <= 15; ++k) {
        const POINT at = ClickXY[std::size_t(k)];
        // Each strip runs from the card's x to the next card's x, 35 units wide, so it must be
        // built after ClickXY is filled.
        m_handRects[std::size_t(k)] = CRect(at.x, at.y, ClickXY[std::size_t(k + 1)].x, at.y + CardHeight);
    }
    m_handRects[16] =
        CRect(ClickXY[16].x, ClickXY[16].y, ClickXY[16].x + CardWidth, ClickXY[16].y + CardHeight);
    for (int k = 1; k <= 3; ++k) {
        const POINT at = ClickXY[std::size_t(48 + k)];
        // Widow strips are 20 units wide, the gap between widow slots.
        m_widowRects[std::size_t(k)] = CRect(at.x, at.y, ClickXY[std::size_t(49 + k)].x, at.y + CardHeight);
    }
    m_widowRects[4] =
        CRect(ClickXY[52].x, ClickXY[52].y, ClickXY[52].x + CardWidth, ClickXY[52].y + CardHeight);

    m_dlgORezultat.ClearHistory();
}

void Blato::InitGame(bool redeal) {
    DeckDepth = 3;
    m_startState = 0;
    m_contractStep = kStepIdle;
    m_selectedWidow = 0;
    m_exchanging = 0;
    if (!redeal) {
        KoiRazdava = KoiRazdava >= 3 ? 1 : KoiRazdava + 1;
        ++m_dealNo;
    }
    for (int seat = 1; seat <= 3; ++seat) {
        m_target[std::size_t(seat)] = Quota(KoiRazdava, seat);
        // Each counter starts at minus the quota and reaches 0 once the seat has taken its quota;
        // dealer 2 gives seat 2 -8, seat 3 -3 and seat 1 -5.
        DealResult[std::size_t(seat)] = -m_target[std::size_t(seat)];
    }
    KoiENaRed = KoiRazdava;
    KoiPuskaParvi = KoiENaRed;
    Faza = kPhaseDealing;
    Naddavane = kPass;
    Title = "Kardelo: " + LanguageText("Sergeant Major (3-5-8)") + " " + GetVersion() + " ";
    BrVziatki = 0;
    Razdavane = 1;
    // Every slot 0..52 starts at the deck point; KartaZaRazdavane treats a slot still there as not
    // yet dealt.
    for (int slot = 0; slot <= kWidowLast; ++slot)
        KartiXY[std::size_t(slot)] = ClickXY[0];
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = 0;
    StrelkaKam = 0;
    KoiVzema.fill(0);
    for (auto& seat : Niama)
        seat.fill(0);
    RandCards();
}

void Blato::RandCards() {
    KartiBmp[0] = &BmpGrab;
    thread_local std::vector<int> deck(52); // one buffer for every deal
    // The deck is refilled in order before each shuffle, so no earlier deal's order carries over.
    for (int v = 1; v <= 52; ++v)
        deck[std::size_t(v - 1)] = v;
    platform::Shuffle(deck);
    for (int i = 1; i <= 52; ++i) {
        const int v = deck[std::size_t(i - 1)];
        KartiBmp[std::size_t(i)] = &BmpLice[std::size_t(v - 1)];
        // v 1..52 maps to suit 1 + (v-1)/13 and rank 2 + (v-1)%13: v = 14 gives 202 and v = 52
        // gives 414. The face of the same v goes with it, so code and picture stay together.
        Karti[std::size_t(i)] = 100 * (1 + (v - 1) / 13) + 2 + (v - 1) % 13;
    }
}

int Blato::KartaZaRazdavane() {
    if (KoiRazdava < 1 || KoiRazdava > 3) {
        TRACE("\n KartaZaRazdavane: no dealer");
        return 0;
    }
    // One card at a time from the dealer round the table, sixteen rounds, then the widow.
    std::array<int, 52> order{};
    int n = 0;
    // With dealer 2 the order begins 17, 33, 1, 18, 34, 2 and ends with the widow 49..52.
    for (int round = 0; round < kHandSize; ++round)
        for (int i = 0; i < 3; ++i) {
            const int seat = (KoiRazdava - 1 + i) % 3 + 1;
            order[std::size_t(n++)] = HandFirst(seat) + round;
        }
    for (int slot = kWidowFirst; slot <= kWidowLast; ++slot)
        order[std::size_t(n++)] = slot;

    const int second = KoiRazdava == 2 ? 19 : 20, third = KoiRazdava == 2 ? 39 : 40;
    // The scan returns the first slot in that order still at the deck, lowering DeckDepth as it
    // passes index 20 and 40 (19 and 39 with dealer 2). Reaching index 51, the last card, ends
    // dealing.
    for (int i = 0; i < 52; ++i) {
        if (i >= second) DeckDepth = 2;
        if (i >= third) DeckDepth = 1;
        if (i == 51) {
            Razdavane = 0;
            Faza = kPhaseLastCard;
        }
        const int slot = order[std::size_t(i)];
        if (Same(KartiXY[std::size_t(slot)], ClickXY[0])) return slot;
    }
    return 0;
}

int Blato::ReturnSortCard(int code) const {
    // Under a suit contract the trumps move to 1000 + rank so they sort after every plain suit:
    // with spades, 414 becomes 1014. No trump leaves codes unchanged; no contract gives 0.
    if (Naddavane >= kClubs && Naddavane <= kSpades) {
        const int s = Naddavane;
        return InSuit(code, s) ? code - 100 * s + 1000 : code;
    }
    if (Naddavane == kNoTrump) return code;
    TRACE("\n ERROR RETURN SORT CARD");
    return 0;
}

void Blato::SortCards(int mode) {
    auto sortBlock = [this](int first, int count) {
        std::vector<std::pair<int, CBitmap*>> cards;
        for (int j = first; j < first + count; ++j)
            cards.push_back({Karti[std::size_t(j)], KartiBmp[std::size_t(j)]});
        // Ascending by code; empty slots stay at the end of the block.
        std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
            if ((a.first == 0) != (b.first == 0)) return b.first == 0;
            return a.first < b.first;
        });
        for (int j = 0; j < count; ++j) {
            Karti[std::size_t(first + j)] = cards[std::size_t(j)].first;
            KartiBmp[std::size_t(first + j)] = cards[std::size_t(j)].second;
        }
    };
    if (mode == 2) {
        sortBlock(HandFirst(1), kHandSize);
        return;
    }
    // Mode 1 recodes all 52 slots, hands and widow, before sorting, so the trumps end each sorted
    // block.
    if (mode == 1)
        for (int j = 1; j <= kWidowLast; ++j)
            if (Karti[std::size_t(j)] != 0) Karti[std::size_t(j)] = ReturnSortCard(Karti[std::size_t(j)]);
    for (int seat = 1; seat <= 3; ++seat)
        sortBlock(HandFirst(seat), kHandSize);
    if (mode == 1) sortBlock(kWidowFirst, 4);
}

void Blato::RemoveFromHand(int slot) {
    // Widow and table slots are ignored.
    if (slot < 1 || slot > 48) return;
    // last is the end of the slot's seat block: slot 20 belongs to seat 2, whose block ends at 32.
    const int last = HandFirst((slot - 1) / kHandSize + 1) + kHandSize - 1;
    int j = slot;
    // Later cards move one slot left until an empty slot or the block's end, and the freed slot is
    // cleared. For slot 5 of a ten-card hand (1..10), 6..10 move to 5..9 and slot 10 becomes 0.
    for (; j < last && Karti[std::size_t(j + 1)] != 0; ++j) {
        Karti[std::size_t(j)] = Karti[std::size_t(j + 1)];
        KartiBmp[std::size_t(j)] = KartiBmp[std::size_t(j + 1)];
    }
    Karti[std::size_t(j)] = 0;
}
