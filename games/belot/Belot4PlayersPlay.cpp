// Belot4Players: trick play — which card the local player may play, the click, the cards
// that play themselves, the local player's belote and announcement questions, the
// computer seat's move, and what every played card tells the computer players.
#include "Belot4Players.h"

#include "Trace.h"

#include <algorithm>

namespace {
bool BothOfKind(int a, int b, int low, int high) {
    return a >= low && a <= high && b >= low && b <= high;
}
// The bubble code that shows two declared announcements of one kind at once; 0 for none.
int CombinedCode(int a, int b) {
    if (BothOfKind(a, b, 1, 6)) return 7;
    if (BothOfKind(a, b, 11, 15)) return 16;
    if (BothOfKind(a, b, 31, 36)) return 37;
    return 0;
}
} // namespace

bool Belot4Players::CanPlayCard(int slot) const {
    if (slot < 1 || slot > 8 || Karti[std::size_t(slot)] == 0) return false;
    if (Faza < kPhasePlay || MoveFlag || KoiENaRed != 1) return false;
    if (MasaKarta[1] != 0) return false; // seat 1's card already lies on the table
    return IsLegal(1, Karti[std::size_t(slot)]);
}

void Belot4Players::OnLButtonDown(CWnd* view, int x, int y) {
    if ((!Local && !Online) || StrelkaKam >= 1 || MasaKarta[1] != 0) return;
    for (int k = 1; k <= 8; ++k)
        if (InsideCard(k, {x, y}) && CanPlayCard(k)) {
            PlayLocalCard(view, k);
            return;
        }
}

void Belot4Players::PlayLocalCard(CWnd* view, int slot) {
    if (Online)
        PuskaneNaKarttaOP(view, slot);
    else
        PuskaneNaKartta(view, slot);
}

int Belot4Players::ForcedCard() const {
    if (m_dlgAnnouncement.m_open) return 0;
    if (BrVziatki == 7) return 1;
    const int leader = KoiPuskaParvi;
    if (leader == 1) return 0;
    const int n = Naddavane, c = ParviPuska, e = VtoriPuska, f = TretiPuska;
    const bool suitContract = IsSuitContract(n), allTrumps = n == kAllTrumps;
    const int s = PlainSuit(c);
    const bool trumpLed = suitContract && IsTrump(c);
    const int trumps = suitContract ? CountSuit(n, 1) : 0;
    const int ofLed = s ? CountSuit(s, 1) : 0;
    const bool partnerWins = IsPartnerWinning(1);
    auto slotOf = [&](int card) { return card ? PuskCard(card, 1) : 0; };
    // The seat's highest card of a suit (its highest trump for the trump suit) and the card
    // just left of it in the sorted hand.
    auto highest = [&](int suit) { return CheckNGCard(1, suit); };
    auto nextBelow = [&](int suit) {
        const int slot = slotOf(highest(suit));
        return slot > 1 ? Karti[std::size_t(slot - 1)] : 0;
    };
    const int high = trumpLed || (suitContract && !ofLed) ? highest(n) : s ? highest(s) : 0;

    if (s && ofLed == 1) return slotOf(CheckNMCard(1, s));
    if (trumpLed && trumps == 1) return slotOf(highest(n));

    if (leader == 4) {
        if (suitContract && s && ofLed == 0 && trumps == 1) return slotOf(highest(n));
        if (trumpLed && trumps > 1 && high > c && nextBelow(n) < c) return slotOf(high);
        if (allTrumps && s && ofLed > 1 && highest(s) > c && nextBelow(s) < c) return slotOf(highest(s));
        return 0;
    }
    if (leader == 3) {
        if (suitContract && !partnerWins && s && ofLed == 0) {
            if (IsTrump(e)) {
                if (trumps == 1 && high > e) return slotOf(high);
                if (trumps > 1 && high > e && nextBelow(n) < e) return slotOf(high);
            } else if (trumps == 1) {
                return slotOf(high);
            }
        }
        if (trumpLed && trumps > 1 && high > c && high > e && nextBelow(n) < c && nextBelow(n) < e)
            return slotOf(high);
        if (allTrumps && s && ofLed > 1) {
            const int beat = partnerWins ? c : e;
            if (highest(s) > beat && nextBelow(s) < beat) return slotOf(highest(s));
        }
        return 0;
    }
    // Fourth: the partner played second.
    if (suitContract && !partnerWins && s && ofLed == 0) {
        if (IsTrump(f)) {
            if (trumps == 1 && high > f) return slotOf(high);
            if (trumps > 1 && high > f && nextBelow(n) < f) return slotOf(high);
        } else if (trumps == 1) {
            return slotOf(high);
        }
    }
    if (trumpLed && trumps > 1 && high > c && high > e && high > f) {
        const int below = nextBelow(n);
        if (below < c || below < e || below < f) return slotOf(high);
    }
    if (allTrumps && s && ofLed > 1) {
        const int top = highest(s), below = nextBelow(s);
        if (partnerWins && top > e && below < e) return slotOf(top);
        if (!partnerWins && top > c && top > f && (below < c || below < f)) return slotOf(top);
    }
    return 0;
}

void Belot4Players::AvtomatichnoPuskane(CWnd* view) {
    const int slot = ForcedCard();
    // A forced card is always legal; the test keeps an unforeseen hand from breaking a rule.
    if (slot && CanPlayCard(slot)) PlayLocalCard(view, slot);
}

bool Belot4Players::PuskaneNaKartta(CWnd* view, int slot) {
    if (!CanPlayCard(slot)) return false;
    const int c = Karti[std::size_t(slot)];
    m_localBelote = true;
    if (CheckBelot(c, 1)) {
        m_dlgAnnouncement.SetData(true, "", "");
        const int answer = m_dlgAnnouncement.DoModal();
        if (Ended()) return false; // ended from the network side while the dialog was up
        m_localBelote = answer == IDOK && m_dlgAnnouncement.m_belote != 0;
        m_dlgAnnouncement.m_open = 0;
    }
    if (BrVziatki == 0 && (Obiava1[1] > 0 || Obiava2[1] > 0)) {
        m_dlgAnnouncement.SetData(false, AnnouncementText(Obiava1[1]), AnnouncementText(Obiava2[1]));
        const int answer = m_dlgAnnouncement.DoModal();
        if (Ended()) return false;
        const bool ok = answer == IDOK;
        ObiavaKazana[1][0] = ok && m_dlgAnnouncement.m_announce1 != 0;
        ObiavaKazana[1][1] = ok && m_dlgAnnouncement.m_announce2 != 0;
        // An announcement not declared no longer counts.
        if (Obiava1[1] <= 0 || !ObiavaKazana[1][0]) Obiava1[1] = ObiavaKazana[1][0] = 0;
        if (Obiava2[1] <= 0 || !ObiavaKazana[1][1]) Obiava2[1] = ObiavaKazana[1][1] = 0;
        m_dlgAnnouncement.m_open = 0;
    }
    // The card may have been played meanwhile (the countdown, while a dialog was up).
    if (!CanPlayCard(slot) || Karti[std::size_t(slot)] != c) return false;
    SendBeloteAndAnnouncements(1, slot);
    PlayCard(view, 1, slot);
    return true;
}

bool Belot4Players::DeclaresBelote(int seat) const {
    if (seat == 1) return m_localBelote;
    // A seat played elsewhere declares the belote by its own message before the card.
    if (QueuedSeat(seat)) return BelotVziatka[std::size_t(std::clamp(BrVziatki, 0, 7))] != 0;
    return ValidSeat(seat);
}

void Belot4Players::DeclareAnnouncements(int seat, CDC* dc) {
    const auto s = std::size_t(seat);
    if (seat != 1 && !QueuedSeat(seat)) ObiavaKazana[s] = {1, 1}; // a computer seat declares what it holds
    // What a seat has not declared no longer counts.
    if (!ObiavaKazana[s][0]) Obiava1[s] = 0;
    if (!ObiavaKazana[s][1]) Obiava2[s] = 0;
    const int a = Obiava1[s], b = Obiava2[s];
    const bool both = a > 0 && b > 0 && ObiavaKazana[s][0] && ObiavaKazana[s][1];
    if (const int combined = both ? CombinedCode(a, b) : 0) {
        ShowAnnouncement(seat, combined, 0, dc, true);
        return;
    }
    if (a > 0 && ObiavaKazana[s][0]) ShowAnnouncement(seat, a, 0, dc, true);
    if (b > 0 && ObiavaKazana[s][1]) ShowAnnouncement(seat, b, 1, dc, true);
}

void Belot4Players::CardPlayed(int seat, int slot) {
    LearnFromCard(seat, Karti[std::size_t(slot)]);
}

void Belot4Players::LearnFromCard(int seat, int c) {
    const auto p = std::size_t(seat);
    const int n = Naddavane, leader = KoiPuskaParvi, led = ParviPuska;
    // Every other card of the suit below `order` has left the hands (the played one aside).
    auto goneBelow = [&](int base, int order) {
        for (int i = 1; i < order; ++i)
            if (base + i != c && IsCardInHands(base + i)) return false;
        return true;
    };
    if (seat == 1 && leader == 1 && n >= kNoTrumps) {
        // Leading low while holding the master of the suit asks the partner to return it.
        const int s = PlainSuit(c);
        const int high = s ? CheckNGCard(1, s) : 0;
        if (s && c % 10 <= 6 && high != c && CheckVlastnaKartaVziatka(high)) Signal[1][std::size_t(s)] = 1;
    }
    if (seat == leader) return;
    if (const int s = PlainSuit(led); s && PlainSuit(c) != s) Niama[p][std::size_t(s)] = 1;
    if (IsTrump(led) && !IsTrump(c) && IsSuitContract(n)) Niama[p][std::size_t(n)] = 1;
    if (leader == 4) {
        // The seat had to beat the led card and could not: it held nothing of the suit above.
        if (n == kAllTrumps && PlainSuit(led) && PlainSuit(c) == PlainSuit(led)) {
            const int base = led / 10 * 10, m = led % 10, j = c % 10;
            if (m >= 2 && m <= 5 && j < m && goneBelow(base, m)) Niama[p][std::size_t(PlainSuit(led))] = 1;
        }
        if (IsSuitContract(n) && IsTrump(led) && IsTrump(c)) {
            const int m = led - 100, j = c - 100;
            if (m >= 2 && m <= 4 && j < m && goneBelow(100, m)) Niama[p][std::size_t(n)] = 1;
        }
    }
    if (TrickPlace(seat) == 1) {
        // An 8 led and the 7 played second: the seat had nothing else of the suit.
        if (n == kAllTrumps && PlainSuit(led) && led % 10 == 2 && c == led - 1)
            Niama[p][std::size_t(PlainSuit(led))] = 1;
        if (IsSuitContract(n) && led == 102 && c == 101) Niama[p][std::size_t(n)] = 1;
    }
}

void Belot4Players::PuskaneNaKarttaComputer(CWnd* view, int seat) {
    Vreme = VremeStart;
    const int slot = ChooseCard(seat);
    // The host tells the others its computer seat's belote, announcements and card.
    const bool tell = Online && IsServer && slot >= HandFirst(seat) && slot <= HandFirst(seat) + 7 &&
                      Karti[std::size_t(slot)] != 0;
    if (tell) SendBeloteAndAnnouncements(seat, slot);
    PlayCard(view, seat, slot);
    if (tell) SendCard(seat, slot);
}

int Belot4Players::ChooseCard(int seat) {
    int slot = Naddavane == kNoTrumps    ? IntelectBezKoz(seat)
               : Naddavane == kAllTrumps ? IntelectVsichkoKoz(seat)
                                         : IntelectBoia(seat);
    const bool inHand =
        slot >= HandFirst(seat) && slot <= HandFirst(seat) + 7 && Karti[std::size_t(slot)] != 0;
    if (!inHand) {
        TRACE("\n ChooseCard: seat %d chose slot %d outside its hand", seat, slot);
        ++RefusedChoices;
        return LegalReplacement(seat, MinCard(seat));
    }
    if (!IsLegal(seat, Karti[std::size_t(slot)])) {
        TRACE("\n ChooseCard: seat %d chose card %d, which the rules refuse", seat, Karti[std::size_t(slot)]);
        ++RefusedChoices;
        return LegalReplacement(seat, slot);
    }
    return slot;
}

int Belot4Players::LegalReplacement(int seat, int slot) const {
    const int chosen = Karti[std::size_t(std::clamp(slot, 0, 32))];
    auto sameSuit = [&](int code) {
        return IsTrump(chosen) ? IsTrump(code) : PlainSuit(code) == PlainSuit(chosen);
    };
    int above = 0, lowestOfSuit = 0;
    for (int k = HandFirst(seat); k <= HandFirst(seat) + 7; ++k) {
        const int code = Karti[std::size_t(k)];
        if (!code || !IsLegal(seat, code) || !sameSuit(code)) continue;
        if (!lowestOfSuit) lowestOfSuit = k;
        if (!above && code > chosen) above = k;
    }
    if (above) return above;
    if (lowestOfSuit) return lowestOfSuit;
    // The lowest legal card, in the order MinCard looks for the lowest card.
    for (int order = 1; order <= 8; ++order)
        for (int k = HandFirst(seat); k <= HandFirst(seat) + 7; ++k) {
            const int code = Karti[std::size_t(k)];
            if (code && code < 100 && code % 10 == order && IsLegal(seat, code)) return k;
        }
    for (int k = HandFirst(seat); k <= HandFirst(seat) + 7; ++k)
        if (Karti[std::size_t(k)] && IsLegal(seat, Karti[std::size_t(k)])) return k;
    return MinCard(seat);
}

int Belot4Players::GetPreferredSuitCard(int seat, int next, int partner, int previous) {
    (void)next, (void)previous;
    if (!ValidSeat(seat) || !ValidSeat(partner)) return 0;
    for (int k = 1; k <= 4; ++k) {
        if (!Signal[std::size_t(partner)][std::size_t(k)]) continue;
        Signal[std::size_t(partner)][std::size_t(k)] = 0;
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
            if (PlainSuit(Karti[std::size_t(slot)]) == k) return slot;
    }
    return 0;
}

int Belot4Players::SlotOfCard(int card, int seat) const {
    return card ? PuskCard(card, seat) : 0;
}

void Belot4Players::MarkVoid(int seat, int suit) {
    Niama[std::size_t(seat)][std::size_t(suit)] = 1;
}

int Belot4Players::FirstMaster(int seat, int suit) const {
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
        const int card = Karti[std::size_t(slot)];
        if ((!suit || PlainSuit(card) == suit) && card && CheckVlastnaKartaVziatka(card)) return slot;
    }
    return 0;
}

int Belot4Players::ShortSuitTop(int seat) const {
    for (int suit = 1; suit <= 4; ++suit)
        if (CountSuit(suit, seat) == 2 && CountSuit(suit, 0) < 4)
            return SlotOfCard(CheckNGCard(seat, suit), seat);
    return 0;
}

int Belot4Players::LowestOfLed(int seat, int suit) {
    if (const int low = CheckNMCard(seat, suit)) return SlotOfCard(low, seat);
    MarkVoid(seat, suit);
    return MinCard(seat);
}
