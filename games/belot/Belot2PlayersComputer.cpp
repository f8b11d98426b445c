// Belot2Players: the computer's card. It leads its weakest card; following, it walks a short
// rule list for the contract. The rules take the seat, so any seat can be played by them.
#include "Belot2Players.h"

#include "Trace.h"

int Belot2Players::ChooseCard(int seat) {
    if (IsSuitContract(Naddavane)) return IntelectBoia(seat);
    if (Naddavane == kNoTrumps) return IntelectBezKoz(seat);
    return IntelectVsichkoKoz(seat);
}

void Belot2Players::PuskaneNaKarttaComputer(CWnd* view, int seat) {
    PlayCard(view, seat, ChooseCard(seat));
}

int Belot2Players::IntelectBezKoz(int seat) {
    return FollowWithoutTrumps(seat, false);
}

int Belot2Players::IntelectVsichkoKoz(int seat) {
    return FollowWithoutTrumps(seat, true);
}

int Belot2Players::FollowWithoutTrumps(int seat, bool overtake) {
    if (KoiPuskaParvi == seat && KoiENaRed == seat) return MinCard(seat);
    if (KoiENaRed != seat) {
        TRACE("\n %s: not on turn", overtake ? "IntelectVsichkoKoz" : "IntelectBezKoz");
        return MinCard(seat);
    }
    const int s = PlainSuit(ParviPuska);
    const int n = CountSuit(s, seat);
    if (n > 1) {
        const int high = CheckNGCard(seat, s);
        if (CheckVlastnaKartaVziatka(high)) return PuskCard(high, seat);
    }
    if (n == 0) return MinCard(seat);
    // In all trumps a card of the led suit must beat the led card when it can.
    if (overtake)
        if (const int over = GetNextHigherCard(seat, ParviPuska)) return PuskCard(over, seat);
    return PuskCard(CheckNMCard(seat, s), seat);
}

int Belot2Players::IntelectBoia(int seat) {
    if (KoiPuskaParvi == seat && KoiENaRed == seat) return MinCard(seat);
    if (KoiENaRed != seat) {
        TRACE("\n IntelectBoia: not on turn");
        return MinCard(seat);
    }
    const int led = ParviPuska, trumps = Naddavane;
    if (const int s = PlainSuit(led)) {
        if (CountSuit(s, seat) > 0) return PuskCard(CheckNMCard(seat, s), seat);
        // Void in the led suit: it must trump if it can.
        if (CountSuit(trumps, seat) == 2) {
            const int high = CheckNGCard(seat, trumps);
            if (!CheckVlastnaKartaVziatka(high)) return PuskCard(high, seat);
        }
        if (const int ruff = Cakane(seat)) return PuskCard(ruff, seat);
        if (const int low = CheckNMCard(seat, trumps)) return PuskCard(low, seat);
        return MinCard(seat);
    }
    if (const int over = GetNextHigherCard(seat, led)) return PuskCard(over, seat);
    if (const int low = CheckNMCard(seat, trumps)) return PuskCard(low, seat);
    return MinCard(seat);
}
