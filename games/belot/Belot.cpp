// Belot: card codes, the set-up of a game and of a deal, and the removal of a played card.
#include "Belot.h"

#include "HostName.h"
#include "Profile.h"
#include "Random.h"

#include <algorithm>
#include <vector>

namespace {
const char* kOptions = "Options";

// Face 1..8 (7, 8, 9, 10, J, Q, K, A) to its order within a plain suit and among the trumps.
constexpr int kPlainOrder[9] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
// Index 0 is unused. Face 5 (the jack) has trump order 8 and face 3 (the nine) order 7, the two
// highest trumps.
constexpr int kTrumpOrder[9] = {0, 1, 2, 7, 5, 8, 3, 4, 6};

// The face of an order, the inverse of one of the tables above; 0 for no order.
int FaceOfOrder(const int (&orders)[9], int order) {
    // Order 0, or any order outside 1..8, matches no face and gives 0.
    for (int face = 1; face <= 8; ++face)
        if (orders[face] == order) return face;
    return 0;
}
} // namespace

Belot::Belot() = default;

Belot::~Belot() = default;

// --- Card codes

int Belot::SuitOf(int faceCode) {
    // For example 37 gives suit 3 and face 7; 50 (suit 5) and 19 (face 9, past kFaces) both give
    // 0.
    const int suit = faceCode / 10, face = faceCode % 10;
    return faceCode > 0 && suit >= 1 && suit <= 4 && face >= 1 && face <= kFaces ? suit : 0;
}

int Belot::FaceOf(int faceCode) {
    return SuitOf(faceCode) ? faceCode % 10 : 0;
}

int Belot::SortCode(int faceCode) {
    // For example 24 (a diamond ten) gives 20 + 7 = 27.
    return SuitOf(faceCode) ? SuitOf(faceCode) * 10 + kPlainOrder[FaceOf(faceCode)] : 0;
}

int Belot::TrumpCode(int faceCode) {
    // The suit is dropped: every trump lies in 101..108, and a jack such as 35 gives 108.
    return SuitOf(faceCode) ? 100 + kTrumpOrder[FaceOf(faceCode)] : 0;
}

int Belot::AllTrumpsCode(int faceCode) {
    return SuitOf(faceCode) ? SuitOf(faceCode) * 10 + kTrumpOrder[FaceOf(faceCode)] : 0;
}

int Belot::CodeForContract(int faceCode, int contract) {
    if (!SuitOf(faceCode)) return 0;
    // Under a suit contract only the trump suit's cards turn into 101..108; the other suits keep
    // their plain order. A pass, double or redouble falls through and keeps the FaceCode.
    if (IsSuitContract(contract))
        return SuitOf(faceCode) == contract ? TrumpCode(faceCode) : SortCode(faceCode);
    if (contract == kNoTrumps) return SortCode(faceCode);
    if (contract == kAllTrumps) return AllTrumpsCode(faceCode);
    return faceCode;
}

int Belot::FaceCodeOf(int code, int contract) {
    // Trump codes are tested first because 101..108 fail SuitOf (suit 10). For example 108 under
    // contract 3 gives 30 + face 5 = 35.
    if (IsSuitContract(contract) && code > 100 && code <= 108)
        return contract * 10 + FaceOfOrder(kTrumpOrder, code - 100);
    if (!SuitOf(code)) return 0; // the order digit lies in 1..8 just like a face
    const int suit = code / 10, order = code % 10;
    // A side suit of a suit contract and every suit of no trumps hold plain order. For example 27
    // under contract 1 gives order 7, then face 4, so 24.
    if (contract >= kClubs && contract <= kNoTrumps) return suit * 10 + FaceOfOrder(kPlainOrder, order);
    if (contract == kAllTrumps) return suit * 10 + FaceOfOrder(kTrumpOrder, order);
    return code;
}

int Belot::PlainSortCode(int code, int contract) {
    return SortCode(FaceCodeOf(code, contract));
}

int Belot::FaceBitmapId(int faceCode) {
    // For example 48 (the spade ace) gives 400 + 8 + 6 = 414, and face 1 (the seven) gives 7.
    return SuitOf(faceCode) ? 100 * SuitOf(faceCode) + FaceOf(faceCode) + 6 : 0;
}

int Belot::FaceIndex(int faceCode, int players) {
    const int suit = SuitOf(faceCode), face = FaceOf(faceCode);
    if (!suit) return -1;
    // Four players use all eight faces per suit; any other count uses only faces 3..8, six per
    // suit. With three players 23 gives 6 + 0 = 6, and 21 gives -1.
    if (players == 4) return (suit - 1) * 8 + (face - 1);
    return face >= 3 ? (suit - 1) * 6 + (face - 3) : -1;
}

// --- Set-up

void Belot::InitBelot() {
    LoadSettings();
    CreateFixedBrushes();
    m_dlgORezultat.ClearHistory();
    JoinPending.fill(0);
    Visiashti = 0;
    for (int i = 1; i <= 32; ++i)
        IzigraniKarti[std::size_t(i)] = 0;
    OpenCards = 0;
    // Names are limited to ten characters; the host name is read whole and then cut.
    const CString hostName = platform::HostName(10);
    if (!Online) {
        Name[1] = platform::GetProfileString(kOptions, "Name[1]", hostName);
        Name[2] = platform::GetProfileString(kOptions, "Name[2]", "Computer2");
    }
    LoadCardArt();
    for (int seat = 1; seat <= 4; ++seat)
        Obiava1[std::size_t(seat)] = Obiava2[std::size_t(seat)] = 0;
    if (Local || (Online && IsServer)) {
        // Only a local game or the online server picks the first seat here; other online seats
        // leave these three fields as they are.
        const int first = RandKoiZapochva(BrIgrachi);
        KoiENaRed = KoiPuskaParvi = KoiRazdava = first;
    }
}

void Belot::InitMatch() {
    m_dlgORezultat.m_won = 0;
    m_dlgORezultat.m_lost = 0;
    InitBelot();
    // The loop condition holds Local, so online no computer names are read; seats 3 and 4 are read
    // only with three or four players.
    for (int seat = 3; seat <= std::min(BrIgrachi, 4) && Local; ++seat)
        Name[std::size_t(seat)] = platform::GetProfileString(kOptions, "Name[" + IntToString(seat) + "]",
                                                             "Computer" + IntToString(seat));
    for (int seat = 1; seat <= std::min(BrIgrachi, 4); ++seat)
        m_dlgORezultat.m_names[std::size_t(seat)] = Name[std::size_t(seat)];
    m_dlgORezultat.m_brIgrachi = BrIgrachi;
    MatchTotal.fill(0);
}

void Belot::RandCards() {
    KartiBmp[0] = &BmpGrab;
    // With two players: 24 cards, 6 faces per suit, lowest face 3 (the nine).
    const int cards = BrIgrachi == 4 ? 32 : 24, faces = cards / 4, lowest = kFaces - faces + 1;
    // thread_local keeps the buffer's storage from deal to deal; resize sets it to this deal's
    // card count.
    thread_local std::vector<int> deck; // one buffer for every deal
    deck.resize(static_cast<std::size_t>(cards));
    for (int n = 1; n <= cards; ++n)
        deck[std::size_t(n - 1)] = n;
    platform::Shuffle(deck);
    for (int k = 1; k <= cards; ++k) {
        const int n = deck[std::size_t(k - 1)];
        // Card number n gives suit (n - 1) / faces + 1 and face lowest + (n - 1) % faces. In a
        // 24-card deck n = 8 gives 24, and picture n - 1 = 7 matches FaceIndex(24, 2).
        Karti[std::size_t(k)] = 10 * ((n - 1) / faces + 1) + lowest + (n - 1) % faces;
        KartiBmp[std::size_t(k)] = &BmpLice[std::size_t(n - 1)];
    }
}

void Belot::InitDeal() {
    DeckDepth = 3;
    for (int seat = 1; seat <= 4; ++seat)
        BrBelot[std::size_t(seat)] = AiMode[std::size_t(seat)] = 0;
    if (Local || (Online && IsServer)) {
        KoiObiaviava = KoiRazdava;
        KoiENaRed = KoiObiaviava;
        KoiPuskaParvi = KoiENaRed;
    }
    Faza = kPhaseFirstDeal;
    BrPas = 0;
    BezVziatka.fill(1);
    Naddavane = kPass;
    Title = "Kardelo: " + LanguageText("Belote") + " " + GetVersion() + " ";
    Rekontra = 0;
    Kontra = 0;
    BrVziatki = 0;
    BelotVziatka.fill(0);
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        ObiavaKazana[seat] = {0, 0};
        for (std::size_t bid = 1; bid <= 8; ++bid)
            Obiavil[seat][bid] = 0;
        for (std::size_t suit = 1; suit <= 4; ++suit)
            Signal[seat][suit] = SuitMark[seat][suit] = Niama[seat][suit] = 0;
        Obiava1[seat] = Obiava2[seat] = 0;
    }
    if (Local) FirstDealing = 1;
}

void Belot::RemoveFromHand(int slot) {
    // Slots outside the four hands are ignored.
    if (slot < 1 || slot > 32) return;
    // The last slot of the slot's block of eight, for example 16 for slot 11.
    const int last = (slot - 1) / 8 * 8 + 8;
    for (int k = slot; k < last; ++k) {
        const auto from = std::size_t(k + 1), to = std::size_t(k);
        // An empty slot past the hand is not copied, so the shift stops at the hand's end.
        if (Karti[from] == 0) continue;
        Karti[to] = Karti[from];
        KartiBmp[to] = KartiBmp[from];
    }
    // The last card of the block is now a copy; positions belong to slots and stay.
    for (int k = last; k > last - 8; --k)
        if (Karti[std::size_t(k)] != 0) {
            Karti[std::size_t(k)] = 0;
            return;
        }
}
