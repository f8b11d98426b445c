// The tests' way to Schnapsen's internals that the program keeps private.
#pragma once

#include "Santase.h"

// Each static member forwards its Santase argument to the game's private member of the same name
// and adds nothing of its own. The non-const overloads return references, so a test can write the
// game's status text and marriage fields as well as read them.
struct SantaseTestProbe {
    using Award = Santase::Award;
    // The deal-points and no-trick arrays have three entries, so players 1 and 2 index them
    // directly, as the game's own arrays do.
    static Award GamePointsFor(int leader, const std::array<int, 3>& dealPoints,
                               const std::array<BYTE, 3>& noTrick, int closer) {
        return Santase::GamePointsFor(leader, dealPoints, noTrick, closer);
    }

    static CString& m_statusText(Santase& g) { return g.m_statusText; }
    static const CString& m_statusText(const Santase& g) { return g.m_statusText; }
    static int& m_marriageBy(Santase& g) { return g.m_marriageBy; }
    static const int& m_marriageBy(const Santase& g) { return g.m_marriageBy; }
    static int& m_marriageKind(Santase& g) { return g.m_marriageKind; }
    static const int& m_marriageKind(const Santase& g) { return g.m_marriageKind; }

    static bool HoldsTrumpNine(const Santase& g, int player) { return g.HoldsTrumpNine(player); }
    static int CheckMarriage(const Santase& g, int card, int player) { return g.CheckMarriage(card, player); }
    static int KartaZaRazdavane(Santase& g) { return g.KartaZaRazdavane(); }
    static int PuskCard(const Santase& g, int card, int player) { return g.PuskCard(card, player); }
    static int ReturnSortCard(const Santase& g, int code) { return g.ReturnSortCard(code); }
    static int Strelka(Santase& g) { return g.Strelka(); }
    static void PlayCard(Santase& g, CWnd* view, int player, int slot) { g.PlayCard(view, player, slot); }
    static void RememberPlayedCard(Santase& g, int slot) { g.RememberPlayedCard(slot); }
    static void RemoveFromHand(Santase& g, int slot) { g.RemoveFromHand(slot); }
    static void SortCards(Santase& g, int mode) { g.SortCards(mode); }
};
