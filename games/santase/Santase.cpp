// Santase: the start of a match and of a deal, the shuffle, the order of dealing, recoding
// and sorting, and the small hand queries the rules build on.
#include "Santase.h"

#include "HostName.h"
#include "Profile.h"
#include "Random.h"
#include "Trace.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The profile section under which the two player names are read.
const char* kOptionsSection = "Options";

constexpr POINT kDeck = {55, 200};
constexpr POINT kTrumpPlace = {127, 200};
// Entry 0 is unused, so that hand position k (1..6) indexes its own x.
constexpr int kHandX[7] = {0, 182, 253, 324, 395, 466, 537};

// Tells whether a card still lies on the deck, by comparing its position with ClickXY[0].
bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
} // namespace

Santase::Santase() {
    BrIgrachi = 2;
}

Santase::~Santase() = default;

// Works on sort codes. Any trump gives the trump suit. A plain code gives its tens digit, for
// example 23 → 2. Everything else gives 0.
int Santase::SuitOf(int code) const {
    if (IsTrump(code)) return Naddavane;
    if (code > 10 && code < 50 && code % 10 >= 1 && code % 10 <= 6) return code / 10;
    return 0;
}

// Reads only the last digit, so trumps score like plain cards. In sort-code order that is nine 0,
// jack 2, queen 3, king 4, ten 10, ace 11; for example, 105 → 10.
int Santase::CardPoints(int code) {
    static constexpr int kPoints[7] = {0, 0, 2, 3, 4, 10, 11};
    if (code <= 0) return 0;
    const int s = code % 10;
    return s >= 1 && s <= 6 ? kPoints[s] : 0;
}

void Santase::InitSp() {
    Local = 1;
    Online = 0;
    InitSantase();
    InitGame();
}

// Runs once per match, before the first InitGame; it sets up names, readiness, who starts and the
// screen positions of every slot.
void Santase::InitSantase() {
    LoadSettings();
    CreateFixedBrushes();
    BrIgrachi = 2;
    // Gotovnost[2]: player 2 is ready; Gotovnost[1]: this side has finished the deal.
    Gotovnost[2] = OnlineIgrach[2] ? 0 : 1;
    Gotovnost[1] = 0;
    m_exchangeReceived = m_closeReceived = m_dealOver = 0;
    OpenCards = 0;
    GamePoints.fill(0);

    // A local player 1 falls back to the host name, or to "Player" when there is none.
    if (Local) {
        CString host = platform::HostName(9);
        if (host.IsEmpty()) host = "Player";
        Name[1] = platform::GetProfileString(kOptionsSection, "Name[1]", host);
        Name[2] = platform::GetProfileString(kOptionsSection, "Name[2]", "Computer2");
    }
    m_joinPending = 0;
    m_joinerName = "";
    LoadCardArt();

    // Only a local game or the host draws who starts; a guest gets these from the host.
    if (Local || IsServer) {
        const int first = RandKoiZapochva(2) == 1 ? 1 : 2;
        KoiENaRed = KoiPuskaParvi = KoiRazdava = first;
    }

    StrelkaXY[1] = {550, 350};
    StrelkaXY[2] = {220, 130};
    StrelkaXY[3] = {220, 130};
    NameXY[1] = {360, 389};
    NameXY[2] = {360, 136};
    m_marriageXY[1] = {330, 368};
    m_marriageXY[2] = {330, 112};
    ClickXY[0] = kDeck;
    // Player 2's slots are mirrored: slot 7 (k = 1) gets kHandX[6] = 537 and slot 12 gets
    // kHandX[1] = 182, so both hands read the same way on screen.
    for (int k = 1; k <= kHandSize; ++k) {
        ClickXY[std::size_t(k)] = {kHandX[k], 407};
        ClickXY[std::size_t(HandFirst(2) + k - 1)] = {kHandX[kHandSize + 1 - k], 15};
    }
    ClickXY[kTrumpSlot] = kTrumpPlace;
    ClickXY[std::size_t(TableSlot(1))] = {360, 270};
    ClickXY[std::size_t(TableSlot(2))] = {360, 170};
}

// Runs before each deal: it clears the trick and table state, then shuffles when this side deals
// the cards.
void Santase::InitGame() {
    KoiVzema.fill(0);
    IzigraniKarti.fill(0);
    m_cardsInHand = kHandSize;
    // The dealer switches before every deal, the first one included, so the player drawn in
    // InitSantase is not the first dealer; the dealer is then also on turn and leads.
    KoiRazdava = KoiRazdava == 1 ? 2 : 1;
    KoiENaRed = KoiRazdava;
    KoiPuskaParvi = KoiENaRed;
    Faza = kPhaseDealing;
    m_marriageBy = m_marriageKind = 0;
    m_talonDraw = 0;
    m_closer = 0;
    if (Local) m_dealOver = 0;
    m_exchangeReceived = m_closeReceived = 0;
    m_exchangeState = m_exchangeSlot = 0;
    BezVziatka[1] = BezVziatka[2] = 1;
    DealPoints.fill(0);
    m_statusText = "";
    Title = "Kardelo: " + LanguageText("Schnapsen (66)") + " " + GetVersion() + " ";
    BrVziatki = 0;
    MoveFlag = 0;
    if (Local) Razdavane = 1;
    // All 25 slots are emptied and placed on the deck; the trump slot then moves to its own place.
    for (int slot = 0; slot <= kTrumpSlot; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    KartiXY[kTrumpSlot] = ClickXY[kTrumpSlot];
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = 0;
    StrelkaKam = 0;
    KartiBmp[0] = &BmpGrab;
    if (Local || IsServer) {
        RandCards();
        LoadCards();
    }
}

void Santase::InitNewGame() {
    GamePoints.fill(0);
    InitGame();
}

// Each value v in 1..24 becomes a dealt code: suit (v-1)/6+1, rank (v-1)%6+1. For example, v = 8 →
// 22 and v = 24 → 46. Every code appears exactly once.
void Santase::RandCards() {
    // Refilled before each shuffle, so earlier deals leave nothing behind.
    thread_local std::vector<int> deck(24); // one buffer for every deal
    for (int v = 1; v <= 24; ++v)
        deck[std::size_t(v - 1)] = v;
    platform::Shuffle(deck);
    for (int k = 1; k <= 24; ++k) {
        const int v = deck[std::size_t(k - 1)];
        Karti[std::size_t(k)] = 10 * ((v - 1) / 6 + 1) + (v - 1) % 6 + 1;
    }
    // The trump suit is the tens digit of the card dealt to slot 24.
    Naddavane = Karti[kTrumpSlot] / 10;
}

// Returns the next slot to leave the deck: the first slot in dealing order whose card still sits
// on the deck. The order gives three cards to one hand, then three to the other, and the dealer
// decides which hand gets the first three.
int Santase::KartaZaRazdavane() {
    static constexpr int kFirst1[12] = {1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12};
    static constexpr int kFirst2[12] = {7, 8, 9, 1, 2, 3, 10, 11, 12, 4, 5, 6};
    if (!Razdavane) return 1;
    const int* order = KoiRazdava == 1 ? kFirst1 : kFirst2;
    for (int i = 0; i < 12; ++i) {
        // The phase switches as soon as the scan reaches the twelfth entry, before that entry is
        // checked.
        if (i == 11) {
            Razdavane = 0;
            Faza = kPhaseLastCard;
        }
        if (Same(KartiXY[std::size_t(order[i])], ClickXY[0])) return order[i];
    }
    // This is also the result outside dealing, or when no card is left on the deck.
    return 1;
}

// Turns a dealt code into a sort code by reordering ranks (ten ranks between king and ace) and
// lifting trumps above 100. For example, with trump suit 3, dealt 32 becomes 105; with trump suit
// 1 it becomes 35.
int Santase::ReturnSortCard(int code) const {
    static constexpr int kStrength[7] = {0, 1, 5, 2, 3, 4, 6};
    if (!IsDealtCode(code) || Naddavane < 1 || Naddavane > 4) {
        TRACE("\n ReturnSortCard: no code for %d", code);
        return 0;
    }
    // kStrength maps a dealt rank r to its sort strength: nine 1, ten 5, jack 2, queen 3, king 4,
    // ace 6.
    const int suit = code / 10, s = kStrength[code % 10];
    return suit == Naddavane ? 100 + s : suit * 10 + s;
}

void Santase::SortCards(int mode) {
    auto sortHand = [this](int player) {
        // Ascending by code; empty slots stay at the end.
        // A stable insertion sort in place of a buffer: the hand is a few cards.
        std::array<std::pair<int, CBitmap*>, kHandSize> cards{};
        const auto before = [](const auto& a, const auto& b) {
            // Any card comes before an empty slot; cards compare by code.
            if ((a.first == 0) != (b.first == 0)) return b.first == 0;
            return a.first < b.first;
        };
        for (int j = HandFirst(player), n = 0; j <= HandLast(player); ++j, ++n) {
            const std::pair<int, CBitmap*> card{Karti[std::size_t(j)], KartiBmp[std::size_t(j)]};
            int k = n;
            for (; k > 0 && before(card, cards[std::size_t(k - 1)]); --k)
                cards[std::size_t(k)] = cards[std::size_t(k - 1)];
            cards[std::size_t(k)] = card;
        }
        for (int k = 0; k < kHandSize; ++k) {
            Karti[std::size_t(HandFirst(player) + k)] = cards[std::size_t(k)].first;
            KartiBmp[std::size_t(HandFirst(player) + k)] = cards[std::size_t(k)].second;
        }
    };
    switch (mode) {
    // Recoding must run once per deal, because a sort code such as 35 is also a dealt code and
    // would be recoded again.
    case 0:
        for (int j = 1; j <= kTrumpSlot; ++j)
            if (Karti[std::size_t(j)] != 0) Karti[std::size_t(j)] = ReturnSortCard(Karti[std::size_t(j)]);
        sortHand(1);
        sortHand(2);
        break;
    case 11:
        sortHand(1);
        break;
    case 12:
        sortHand(2);
        break;
    case 2: {
        // While only the winner has drawn the talon still holds the other player's card.
        const int n = std::min((m_talonDraw == 1 || m_talonDraw == 2 ? 25 : 24) - 2 * BrVziatki, kTalonLast);
        for (int j = kTalonFirst; j < n; ++j) {
            Karti[std::size_t(j)] = Karti[std::size_t(j + 1)];
            KartiBmp[std::size_t(j)] = KartiBmp[std::size_t(j + 1)];
        }
        for (int j = std::max(n, kTalonFirst); j <= kTalonLast; ++j)
            Karti[std::size_t(j)] = 0;
        break;
    }
    default:
        break;
    }
}

// Closes the gap in the hand that owns the slot. Later cards move down one place until an empty
// slot or the hand's end is reached, and the place they left is zeroed.
void Santase::RemoveFromHand(int slot) {
    if (slot < 1 || slot > HandLast(2)) return;
    const int last = HandLast(slot <= kHandSize ? 1 : 2);
    int j = slot;
    for (; j < last && Karti[std::size_t(j + 1)] != 0; ++j) {
        Karti[std::size_t(j)] = Karti[std::size_t(j + 1)];
        KartiBmp[std::size_t(j)] = KartiBmp[std::size_t(j + 1)];
    }
    Karti[std::size_t(j)] = 0;
}

// Returns the slot that holds the card among the first m_cardsInHand slots. When the card is
// missing, or is 0, the player's first slot comes back instead.
int Santase::PuskCard(int card, int player) const {
    if (player < 1 || player > 2) return 1;
    for (int j = HandFirst(player); j < HandFirst(player) + m_cardsInHand; ++j)
        if (card != 0 && Karti[std::size_t(j)] == card) return j;
    TRACE("\n PuskCard: player %d has no card %d", player, card);
    return HandFirst(player);
}

int Santase::CountSuit(int suit, int player) const {
    if (player < 1 || player > 2) return 0;
    int n = 0;
    for (int j = HandFirst(player); j < HandFirst(player) + m_cardsInHand; ++j) {
        const int c = Karti[std::size_t(j)];
        // Trumps are sort codes above 100; a plain suit s covers s*10+1 .. s*10+9.
        if (suit == Naddavane ? c > 100 : c > suit * 10 && c < suit * 10 + 10) ++n;
    }
    return n;
}

bool Santase::HasCard(int card, int player) const {
    if (card == 0 || player < 1 || player > 2) return false;
    for (int j = HandFirst(player); j < HandFirst(player) + m_cardsInHand; ++j)
        if (Karti[std::size_t(j)] == card) return true;
    return false;
}

bool Santase::InTalon(int card) const {
    for (int j = kTalonFirst; j <= kTrumpSlot; ++j)
        if (card != 0 && Karti[std::size_t(j)] == card) return true;
    return false;
}

bool Santase::InPlay(int card) const {
    for (int j = 1; j <= kTrumpSlot; ++j)
        if (card != 0 && Karti[std::size_t(j)] == card) return true;
    return false;
}

bool Santase::HoldsTrumpNine(int player) const {
    // 101 is the nine of trumps as a sort code.
    return HasCard(101, player);
}

int Santase::CheckNGCard(int player, int suit) const {
    if (player < 1 || player > 2) return 0;
    // Hands are kept sorted ascending, so scanning from the end finds the player's highest card of
    // the suit; CheckNMCard scans from the front and finds the lowest.
    for (int j = HandFirst(player) + m_cardsInHand - 1; j >= HandFirst(player); --j) {
        const int c = Karti[std::size_t(j)];
        if (c != 0 && (suit == Naddavane ? c > 100 : c > suit * 10 && c < suit * 10 + 10)) return c;
    }
    return 0;
}

int Santase::CheckNMCard(int player, int suit) const {
    if (player < 1 || player > 2) return 0;
    for (int j = HandFirst(player); j < HandFirst(player) + m_cardsInHand; ++j) {
        const int c = Karti[std::size_t(j)];
        if (c != 0 && (suit == Naddavane ? c > 100 : c > suit * 10 && c < suit * 10 + 10)) return c;
    }
    return 0;
}
