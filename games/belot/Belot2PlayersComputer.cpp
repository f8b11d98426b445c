// Belot2Players: the computer's card. It leads its weakest card; following, it walks a short
// rule list for the contract. The rules take the seat, so any seat can be played by them.
#include "Belot2Players.h"

#include "Trace.h"

namespace {
int PlainSuit(int code) {
    return code > 10 && code < 50 && code % 10 != 0 ? code / 10 : 0;
}
} // namespace

int Belot2Players::ChooseCard(int seat) {
    if (Naddavane >= 1 && Naddavane <= 4) return IntelectBoia(seat);
    if (Naddavane == 5) return IntelectBezKoz(seat);
    return IntelectVsichkoKoz(seat);
}

void Belot2Players::PuskaneNaKarttaComputer(CWnd* view, int seat) {
    const int slot = ChooseCard(seat);
    const int c = Karti[std::size_t(slot)];
    RecordPlayed(c);
    {
        CClientDC dc(view);
        if (CheckBelot(c, seat)) {
            ObiaviavaneBelot(seat, &dc, true);
            ++BrBelot[std::size_t(seat)];
        }
        if (BrVziatki == 0) {
            if (Obiava1[std::size_t(seat)] > 0)
                ShowAnnouncement(seat, Obiava1[std::size_t(seat)], 0, &dc, true);
            if (Obiava2[std::size_t(seat)] > 0)
                ShowAnnouncement(seat, Obiava2[std::size_t(seat)], 1, &dc, true);
        }
    }
    const auto table = std::size_t(32 + seat);
    KartiXY[table] = KartiXY[std::size_t(slot)];
    KartiBmp[table] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[table], ClickXY[table], int(table));
    MasaKarta[std::size_t(seat)] = c;
    if (KoiPuskaParvi == seat)
        ParviPuska = c;
    else
        VtoriPuska = c;
    RemoveFromHand(slot);
    if (MasaKarta[1] == 0 || MasaKarta[2] == 0) KoiENaRed = KoiENaRed < 2 ? KoiENaRed + 1 : 1;
}

int Belot2Players::IntelectBezKoz(int seat) { return FollowWithoutTrumps(seat, false); }

int Belot2Players::IntelectVsichkoKoz(int seat) { return FollowWithoutTrumps(seat, true); }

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
