// Belot: announcements (runs and four of a kind) found on the FaceCodes of a hand, their
// points and texts, and the belote of the queen and king of trumps.
#include "Belot.h"

#include <algorithm>
#include <initializer_list>

namespace {
// A run of an announcement code: its lowest face and its length (codes 1-6, 11-15, 21-24).
struct Run {
    int lowest = 0;
    int length = 0;
};

Run RunOf(int code) {
    if (code >= 1 && code <= 6) return {code, 3};
    if (code >= 11 && code <= 15) return {code - 10, 4};
    if (code >= 21 && code <= 24) return {code - 20, 5};
    return {};
}

// The face of a four of a kind (codes 31-36).
int FourFace(int code) {
    switch (code) {
    case 31:
        return 6; // queens
    case 32:
        return 7; // kings
    case 33:
        return 4; // tens
    case 34:
        return 8; // aces
    case 35:
        return 3; // nines
    case 36:
        return 5; // jacks
    default:
        return 0;
    }
}

// Fours in the order they are looked for.
constexpr int kFours[] = {34, 32, 31, 36, 33, 35};
} // namespace

int Belot::DetectAnnouncements(bool asked, int player) {
    if (!ValidSeat(player)) return 0;
    const auto seat = std::size_t(player);
    Obiava1[seat] = Obiava2[seat] = 0;
    const bool eight = asked && Naddavane != kNoTrumps;
    auto held = [&](int suit, int face) {
        return face >= 1 && face <= 8 && HasCard(suit * 10 + face, player, eight);
    };
    auto runHeld = [&](int suit, int code) {
        const Run run = RunOf(code);
        for (int face = run.lowest; face < run.lowest + run.length; ++face)
            if (!held(suit, face)) return false;
        return true;
    };
    auto fourHeld = [&](int code) {
        for (int suit = 1; suit <= 4; ++suit)
            if (!held(suit, FourFace(code))) return false;
        return true;
    };

    if (!eight) {
        // The first announcement among the first five cards, for a bidder's valuation.
        for (int code : kFours)
            if (fourHeld(code)) return code;
        for (int code : {24, 23, 22, 21})
            for (int suit = 1; suit <= 4; ++suit)
                if (runHeld(suit, code)) return code;
        // A run is taken only when the next card above it is missing (and, for the shorter runs, the one
        // below).
        struct Bounded {
            int code, above, below;
        };
        static constexpr Bounded kRuns[] = {{15, 0, 0}, {14, 8, 0}, {13, 7, 0}, {12, 6, 0},
                                            {11, 5, 0}, {6, 0, 0},  {5, 8, 4},  {4, 7, 3},
                                            {3, 6, 2},  {2, 5, 1},  {1, 4, 0}};
        for (const Bounded& run : kRuns)
            for (int suit = 1; suit <= 4; ++suit)
                if (runHeld(suit, run.code) && !held(suit, run.above) && !held(suit, run.below))
                    return run.code;
        return 0;
    }

    auto store = [&](int code) { (Obiava1[seat] == 0 ? Obiava1[seat] : Obiava2[seat]) = code; };
    for (int code : kFours)
        if (fourHeld(code)) store(code);

    if (Obiava1[seat] == 0) {
        // Runs of three and four that neither continue above nor below.
        for (int first : {1, 11})
            for (int code = first; code < first + (first == 1 ? 6 : 5); ++code) {
                const Run run = RunOf(code);
                for (int suit = 1; suit <= 4; ++suit)
                    if (runHeld(suit, code) && !held(suit, run.lowest - 1) &&
                        !held(suit, run.lowest + run.length))
                        store(code);
            }
        if (Obiava2[seat] == 0) {
            // A longer run ends with the code of its lowest five cards.
            int& target = Obiava1[seat] == 0 ? Obiava1[seat] : Obiava2[seat];
            for (int code : {24, 23, 22, 21})
                for (int suit = 1; suit <= 4; ++suit)
                    if (runHeld(suit, code)) target = code;
        }
    } else if (Obiava2[seat] == 0) {
        // Beside a four of a kind: one run of three or four among the other faces.
        struct Beside {
            int four;
            std::initializer_list<int> runs;
        };
        static const Beside kBeside[] = {
            {31, {1, 2, 3, 11, 12}}, {32, {1, 2, 3, 4, 11, 12, 13}},
            {33, {1, 5, 6, 15}},     {34, {1, 2, 3, 4, 5, 11, 12, 13, 14}},
            {35, {4, 5, 6, 14, 15}}, {36, {1, 2, 6, 11}},
        };
        for (const Beside& beside : kBeside) {
            if (beside.four != Obiava1[seat]) continue;
            for (int code : beside.runs)
                for (int suit = 1; suit <= 4; ++suit)
                    if (runHeld(suit, code)) Obiava2[seat] = code;
        }
    }
    return 0;
}

bool Belot::CheckBelot(int card, int player) const {
    if (!ValidSeat(player)) return false;
    auto inHand = [&](int code) {
        for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
            if (Card(slot) == code) return true;
        return false;
    };
    if (Naddavane < kNoTrumps && ((card == 103 && inHand(104)) || (card == 104 && inHand(103)))) return true;
    auto suitRange = [](int code) { return code >= 11 && code <= 49 && code % 10 != 0 ? code / 10 : 0; };
    if (KoiPuskaParvi != player && (suitRange(card) == 0 || suitRange(card) != suitRange(ParviPuska)))
        return false;
    if (Naddavane == kAllTrumps && suitRange(card)) {
        if (card % 10 == 3 && inHand(card + 1)) return true;
        if (card % 10 == 4 && inHand(card - 1)) return true;
    }
    return false;
}

int Belot::AnnouncementPoints(int code) {
    if (code >= 1 && code <= 6) return 20;
    if (code >= 11 && code <= 15) return 50;
    if (code >= 21 && code <= 34) return 100;
    if (code == 35) return 150;
    if (code == 36) return 200;
    return 0;
}

CString Belot::AnnouncementText(int code) {
    // The top card of a run, or the face of a four; the card words are not translated.
    static const char* const kCard[9] = {"", " 7", " 8", " 9", " 10", " J", " D", " K", " A"};
    if (FourFace(code)) return LanguageText("Four") + kCard[FourFace(code)];
    const Run run = RunOf(code);
    if (!run.length) return CString();
    const char* word = run.length == 3 ? "Twenty" : run.length == 4 ? "Fifty" : "Hundred";
    return LanguageText(word) + " " + LanguageText("to") + kCard[run.lowest + std::min(run.length, 5) - 1];
}

int Belot::BestAnnouncement(int seat) const {
    return ValidSeat(seat) ? std::max(Obiava1[std::size_t(seat)], Obiava2[std::size_t(seat)]) : 0;
}

std::array<int, 7> Belot::BiddingBonus(int code) {
    if (code == 36) return {0, 150, 150, 150, 150, 0, 200};
    if (code == 35) return {0, 150, 170, 160, 150, 0, 100};
    if (code == 34) return {0, 150, 150, 150, 150, 120, 50};
    if (code == 33) return {0, 120, 120, 120, 120, 0, 50};
    if (code == 31 || code == 32) return {0, 100, 100, 100, 100, 40, 0};
    if (code >= 21 && code <= 29) return {0, 100, 100, 100, 100, 0, 100};
    if (code >= 11 && code <= 19) return {0, 70, 70, 70, 70, 0, 40};
    if (code >= 1 && code <= 5) return {0, 30, 30, 30, 30, 0, 30};
    return {};
}
