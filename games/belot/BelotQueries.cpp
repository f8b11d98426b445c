// Belot: questions about the dealt hands. They only read the deal; a seat or a code that
// is out of range finds nothing.
#include "Belot.h"

#include <algorithm>

namespace {
// Plain codes are ten times the suit plus the face, so suit 2 covers 21 to 29.
bool InSuit(int code, int suit) {
    return code > 10 * suit && code < 10 * suit + 10;
}
// A card that beats `card` in its own suit, or among the trumps.
bool Higher(int other, int card) {
    // A trump is beaten only by a higher trump, and a plain card only by a higher card of its
    // suit. So a trump never counts as higher than a plain card here.
    if (Belot::IsTrump(card)) return Belot::IsTrump(other) && other > card;
    const int suit = Belot::PlainSuit(card);
    return suit && InSuit(other, suit) && other > card;
}
} // namespace

// Returns the slot of `card` in the hand. When the card is missing (or is 0), the hand's first
// slot comes back, not 0.
int Belot::PuskCard(int card, int player) const {
    if (!ValidSeat(player)) return 0;
    for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
        if (Card(slot) == card && card != 0) return slot;
    TRACE("\n PuskCard: card %d not in hand %d", card, player);
    return HandFirst(player);
}

// Faces are tried from the lowest across all four suits before any trump. A hand with 14 and 23
// gives the slot of 23, since face 3 comes before face 4. Trumps follow from 101 upward.
int Belot::MinCard(int player) const {
    if (!ValidSeat(player)) return 0;
    for (int order = 1; order <= 8; ++order)
        for (int slot = HandFirst(player); slot <= HandLast(player); ++slot) {
            const int code = Card(slot);
            if (code == 10 + order || code == 20 + order || code == 30 + order || code == 40 + order)
                return slot;
        }
    for (int trump = 101; trump <= 108; ++trump)
        for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
            if (Card(slot) == trump) return slot;
    TRACE("\n MinCard: hand %d is empty", player);
    return HandFirst(player);
}

// Returns the code, not the slot. On a tie of faces the higher suit wins, and trumps are never
// chosen.
int Belot::GetSmallestCard(int player) const {
    if (!ValidSeat(player)) return 0;
    for (int order = 1; order <= 8; ++order)
        for (int suit = 4; suit >= 1; --suit)
            for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
                if (Card(slot) == 10 * suit + order) return Card(slot);
    return 0;
}

// Takes the first match in slot order, which is the lowest card in a hand sorted by SortCards. For
// the trump suit, trumps are sought first, then plain codes of that suit.
int Belot::CheckNMCard(int player, int suit) const {
    if (!ValidSeat(player)) return 0;
    if (suit == Naddavane)
        for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
            if (IsTrump(Card(slot))) return Card(slot);
    for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
        if (InSuit(Card(slot), suit)) return Card(slot);
    TRACE("\n CheckNMCard: no suit %d in hand %d", suit, player);
    return 0;
}

// Mirrors CheckNMCard, scanning from the last slot for the highest card of a sorted hand.
int Belot::CheckNGCard(int player, int suit) const {
    if (!ValidSeat(player)) return 0;
    if (suit == Naddavane)
        for (int slot = HandLast(player); slot >= HandFirst(player); --slot)
            if (IsTrump(Card(slot))) return Card(slot);
    for (int slot = HandLast(player); slot >= HandFirst(player); --slot)
        if (InSuit(Card(slot), suit)) return Card(slot);
    TRACE("\n CheckNGCard: no suit %d in hand %d", suit, player);
    return 0;
}

int Belot::GetNextHigherCard(int player, int card) const {
    if (!ValidSeat(player)) return 0;
    for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
        if (Higher(Card(slot), card)) return Card(slot);
    return 0;
}

int Belot::GetNextLowerCard(int player, int card) const {
    // A card that is neither a trump nor of a plain suit has nothing below it.
    if (!ValidSeat(player) || !(IsTrump(card) || PlainSuit(card))) return 0;
    for (int slot = HandLast(player); slot >= HandFirst(player); --slot) {
        const int code = Card(slot);
        const bool sameKind = IsTrump(card) ? IsTrump(code) : InSuit(code, PlainSuit(card));
        if (sameKind && code < card) return code;
    }
    return 0;
}

// Returns the first hand card that beats both table cards, or 0. For suit 2 with 24 and 27 on the
// table, toBeat becomes 27, so a 28 or 29 is returned. A trump as the second card makes the suit
// hopeless.
int Belot::GetBigestCard(int player, int suit, int best, int second) const {
    if (!ValidSeat(player)) return 0;
    if (suit == Naddavane) {
        if (best < 100) {
            TRACE("\n ERROR GetBigestCard");
            return 0;
        }
        const int toBeat = IsTrump(second) ? std::max(best, second) : best;
        for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
            if (Card(slot) > toBeat) return Card(slot);
        return 0;
    }
    if (best < 10 * suit || best > 10 * suit + 10) {
        TRACE("\n ERROR GetBigestCard");
        return 0;
    }
    int toBeat = 0;
    if (InSuit(second, suit))
        toBeat = std::max(best, second);
    else if (second < 100 && (second < 10 * suit || second > 10 * suit + 10))
        toBeat = best;
    else
        return 0; // a trump is on the table: no card of the suit wins
    for (int slot = HandFirst(player); slot <= HandLast(player); ++slot)
        if (InSuit(Card(slot), suit) && Card(slot) > toBeat) return Card(slot);
    return 0;
}

int Belot::CountSuit(int suit, int player) const {
    // Player 0 counts all 32 slots; any other invalid player counts nothing.
    int first = 1, last = 32;
    if (ValidSeat(player)) {
        first = HandFirst(player);
        last = HandLast(player);
    } else if (player != 0) {
        return 0;
    }
    int count = 0;
    for (int slot = first; slot <= last; ++slot)
        if (suit == Naddavane ? IsTrump(Card(slot)) : InSuit(Card(slot), suit)) ++count;
    return count;
}

bool Belot::CheckVlastnaKarta(int card, int player) const {
    // The other hands of a two- or three-player game, as ranges of slots.
    struct Range {
        int first, last;
    };
    std::array<Range, 2> ranges{};
    // Four players, or any seat outside these cases, count as holding the master card without a
    // check; {0, -1} is an empty range. With three players, seat 2 looks at slots 1–8 and 17–24.
    if (BrIgrachi == 2 && player == 1)
        ranges = {{{9, 16}, {0, -1}}};
    else if (BrIgrachi == 2 && player == 2)
        ranges = {{{1, 8}, {0, -1}}};
    else if (BrIgrachi == 3 && player == 1)
        ranges = {{{9, 24}, {0, -1}}};
    else if (BrIgrachi == 3 && player == 2)
        ranges = {{{1, 8}, {17, 24}}};
    else if (BrIgrachi == 3 && player == 3)
        ranges = {{{1, 16}, {0, -1}}};
    else
        return true;
    for (const Range& range : ranges)
        for (int slot = range.first; slot <= range.last; ++slot)
            if (Higher(Card(slot), card)) return false;
    return true;
}

int Belot::GetVlastnaKarta(int player) const {
    if (!ValidSeat(player)) return 0;
    // An empty slot (the card already on the table) is no card and is passed over.
    for (int slot = HandLast(player); slot >= HandFirst(player); --slot) {
        const int code = Card(slot);
        // Only plain codes below 100 qualify, and the highest slot is tried first.
        if (code > 0 && code < 100 && CheckVlastnaKarta(code, player)) return code;
    }
    return 0;
}

bool Belot::CheckVlastnaKartaAfter(int card) const {
    // Looks through all 32 slots, the player's own hand included.
    for (int slot = 1; slot <= 32; ++slot)
        if (Higher(Card(slot), card)) return false;
    return true;
}

bool Belot::CheckVlastnaKartaVziatka(int card) const {
    if (!CheckVlastnaKartaAfter(card)) return false;
    // Also checks the cards already played in this trick.
    for (int onTable : {ParviPuska, VtoriPuska, TretiPuska})
        if (Higher(onTable, card)) return false;
    return true;
}

bool Belot::IsCardInHands(int card) const {
    // Any other player count leaves `last` at 0, so nothing is found.
    int last = 0;
    if (BrIgrachi == 4)
        last = 32;
    else if (BrIgrachi == 3)
        last = 24;
    else if (BrIgrachi == 2)
        last = 16;
    if (card == 0) return false; // an empty slot is no card
    for (int slot = 1; slot <= last; ++slot)
        if (Card(slot) == card) return true;
    return false;
}

bool Belot::HasCard(int card, int player, bool allEight) const {
    if (!ValidSeat(player) || card == 0) return false;
    // Without allEight, only slots up to 8*player-3 count, for example up to 13 for player 2.
    const int last = allEight ? 8 * player : 8 * player - 3;
    for (int slot = HandFirst(player); slot <= last; ++slot)
        if (Card(slot) == card) return true;
    return false;
}
