// The tests' way to Bridge's internals that the program keeps private.
#pragma once

#include "Bridge.h"

// Each accessor returns a reference, so tests can set private state as well as read it, for
// example BrPas(game) = 0 before reopening the bidding. The other static members only forward to
// Bridge's own methods.
struct BridgeTestProbe {
    static int& BrPas(Bridge& g) { return g.BrPas; }
    static int& KoiObiaviava(Bridge& g) { return g.KoiObiaviava; }
    static int& BidLevel(Bridge& g) { return g.BidLevel; }
    static BYTE& Razdavane(Bridge& g) { return g.Razdavane; }
    static std::array<CRect, 14>& m_handRects(Bridge& g) { return g.m_handRects; }
    static Bidding_Bridge& m_dlgBidding(Bridge& g) { return g.m_dlgBidding; }

    static void InitGame(Bridge& g) { g.InitGame(); }
    static void RandCards(Bridge& g) { g.RandCards(); }
    static int KartaZaRazdavane(Bridge& g) { return g.KartaZaRazdavane(); }
    // The 52 hand slots in the order the given dealer deals them. Tests compare KartaZaRazdavane
    // and MoveSlot against it.
    static std::array<int, 52> DealOrder(int dealer) { return Bridge::DealOrder(dealer); }
    static void SortCards(Bridge& g, int mode) { g.SortCards(mode); }
    static int ReturnSortCard(const Bridge& g, int code) { return g.ReturnSortCard(code); }
    static int SlotAt(const Bridge& g, POINT point) { return g.SlotAt(point); }
    static void PuskaneNaKartta(Bridge& g, CWnd* view, int slot) { g.PuskaneNaKartta(view, slot); }
    static int RemoveFromHand(Bridge& g, int slot) { return g.RemoveFromHand(slot); }
    static int Strelka(Bridge& g) { return g.Strelka(); }
    static void DrawBubble(Bridge& g, CDC* dc, int seat, int strain, int level) {
        g.DrawBubble(dc, seat, strain, level);
    }
};
