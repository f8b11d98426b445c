// Belot3Players: a computer seat's card. Each contract kind has a rule list for leading and
// for the second and third place; the first rule that names a card decides. Every other
// seat is an opponent. A card the trick rules refuse is never played: the seat then plays
// its lowest card that the rules allow.
#include "Belot3Players.h"

#include "Trace.h"

#include <algorithm>

int Belot3Players::ChooseCard(int seat) const {
    int slot = 0;
    if (IsSuitContract(Naddavane))
        slot = IntelectBoia(seat);
    else if (Naddavane == kNoTrumps)
        slot = IntelectBezKoz(seat);
    else
        slot = IntelectVsichkoKoz(seat);
    if (!IsLegal(seat, Karti[std::size_t(slot)])) {
        // E.g. a plain discard while a trump must be played, or a trump below the lead while
        // a higher one is held: the rule's choice among the cards the seat may play.
        TRACE("\n ChooseCard: seat %d may not play %d", seat, Karti[std::size_t(slot)]);
        slot = LowestLegal(seat);
    }
    return slot;
}

int Belot3Players::Held(int seat) const {
    int held = 0;
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
        held += Karti[std::size_t(slot)] != 0;
    return held;
}

int Belot3Players::LowestLegal(int seat) const {
    for (int order = 1; order <= 8; ++order)
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
            const int code = Karti[std::size_t(slot)];
            if (code % 10 == order && code < 100 && IsLegal(seat, code)) return slot;
        }
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) // the trumps, rising
        if (IsTrump(Karti[std::size_t(slot)]) && IsLegal(seat, Karti[std::size_t(slot)])) return slot;
    return MinCard(seat);
}

void Belot3Players::PuskaneNaKarttaComputer(int seat, CWnd* view) {
    PlayCard(view, seat, ChooseCard(seat));
}

int Belot3Players::IntelectBoia(int seat) const {
    const int t = Naddavane;
    const int smallest = GetSmallestCard(seat);
    const int lowT = CheckNMCard(seat, t), highT = CheckNGCard(seat, t);
    const int nT = CountSuit(t, seat);
    const int master = GetVlastnaKarta(seat);
    auto play = [&](int card) { return PuskCard(card, seat); };
    auto holds = [&](int suit) { return CountSuit(suit, seat) > 0; };
    auto fallback = [&] {
        TRACE("\n IntelectBoia: fallback for seat %d", seat);
        return smallest ? play(smallest) : MinCard(seat);
    };
    // An opponent that has shown a void in the suit and has not shown one in trumps.
    auto canRuff = [&](int suit) {
        for (int q = 1; q <= 3; ++q)
            if (q != seat && Niama[std::size_t(q)][std::size_t(suit)] == 1 &&
                Niama[std::size_t(q)][std::size_t(t)] != 1)
                return true;
        return false;
    };
    auto voidShown = [&](int suit) {
        for (int q = 1; q <= 3; ++q)
            if (q != seat && Niama[std::size_t(q)][std::size_t(suit)] == 1) return true;
        return false;
    };

    const int place = TrickPlace(seat);
    const int f = ParviPuska, s = VtoriPuska;
    if (place == 0) {
        if (master && !canRuff(PlainSuit(master))) return play(master);
        for (int suit = kClubs; suit <= kSpades; ++suit)
            if (suit != t && voidShown(suit) && holds(suit)) return play(CheckNMCard(seat, suit));
        if (nT > 0 && nT == Held(seat) && CheckVlastnaKarta(highT, seat)) return play(highT);
        if (smallest) return play(smallest);
        return fallback();
    }
    if (place == 1) {
        if (const int x = PlainSuit(f)) {
            const int high = CheckNGCard(seat, x);
            if (high > f && CheckVlastnaKarta(high, seat)) return play(high);
            if (holds(x)) return play(CheckNMCard(seat, x));
            if (nT > 0 && (nT > 1 || !CheckVlastnaKarta(highT, seat))) return play(lowT);
            if (smallest) return play(smallest);
            return fallback();
        }
        if (IsTrump(f)) {
            if (highT > f && CheckVlastnaKarta(highT, seat)) return play(highT);
            if (lowT) return play(lowT);
            if (smallest) return play(smallest);
        }
        return fallback();
    }
    if (place == 2) {
        if (const int x = PlainSuit(f)) {
            if (const int r = GetBigestCard(seat, x, f, s)) return play(r);
            if (holds(x)) return play(CheckNMCard(seat, x));
            if (!IsTrump(s)) {
                if (lowT && !CheckVlastnaKarta(lowT, seat)) return play(lowT);
            } else if (const int over = GetNextHigherCard(seat, s); over && !CheckVlastnaKarta(over, seat)) {
                return play(over);
            }
            if (smallest) return play(smallest);
            return fallback();
        }
        if (IsTrump(f)) {
            if (const int r = GetBigestCard(seat, t, f, s)) return play(r);
            if (lowT) return play(lowT);
            if (smallest) return play(smallest);
        }
    }
    return fallback();
}

int Belot3Players::IntelectBezKoz(int seat) const {
    const int place = TrickPlace(seat);
    if (place == 0) {
        // The first card that is the highest one left of its suit.
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
            if (Karti[std::size_t(slot)] && CheckVlastnaKartaVziatka(Karti[std::size_t(slot)])) return slot;
        return MinCard(seat);
    }
    const int x = PlainSuit(ParviPuska);
    if (!x) {
        TRACE("\n IntelectBezKoz: no led suit");
        return MinCard(seat);
    }
    // Following: the lowest card of the led suit; it does not try to win the trick.
    if (const int low = CheckNMCard(seat, x)) return PuskCard(low, seat);
    return MinCard(seat);
}

int Belot3Players::IntelectVsichkoKoz(int seat) const {
    const int place = TrickPlace(seat);
    if (place == 0) return IntelectBezKoz(seat);
    const int f = ParviPuska, s = VtoriPuska;
    const int x = PlainSuit(f);
    if (!x) {
        TRACE("\n IntelectVsichkoKoz: no led suit");
        return MinCard(seat);
    }
    // The lowest card of the led suit above the best one on the table, else its lowest.
    const int toBeat = place == 2 && PlainSuit(s) == x ? std::max(f, s) : f;
    if (const int over = GetNextHigherCard(seat, toBeat)) return PuskCard(over, seat);
    if (const int low = CheckNMCard(seat, x)) return PuskCard(low, seat);
    return MinCard(seat);
}
