// The tests' way to the internals that the Belote games' common base keeps to itself and to
// the games.
#pragma once

#include "Belot.h"

#include <array>

// Holds static pass-throughs only. Each forwards to the Belot member of the same name and adds no
// logic, so tests reach internals as BelotTestProbe::X(game, ...) and Belot itself keeps no test
// code.
struct BelotTestProbe {
    // --- The state of a deal and of the match
    static auto& BrBelot(Belot& g) { return g.BrBelot; }
    static const auto& BrBelot(const Belot& g) { return g.BrBelot; }
    static auto& BelotPokazan(Belot& g) { return g.BelotPokazan; }
    static const auto& BelotPokazan(const Belot& g) { return g.BelotPokazan; }
    // Obiava1 and Obiava2 are indexed by seat; the announcement tests read and write entries 1 to
    // 3 and expect 0 where nothing was stored.
    static auto& Obiava1(Belot& g) { return g.Obiava1; }
    static const auto& Obiava1(const Belot& g) { return g.Obiava1; }
    static auto& Obiava2(Belot& g) { return g.Obiava2; }
    static const auto& Obiava2(const Belot& g) { return g.Obiava2; }
    static auto& BelotXY(Belot& g) { return g.BelotXY; }
    static const auto& BelotXY(const Belot& g) { return g.BelotXY; }
    static auto& ObiavaXY(Belot& g) { return g.ObiavaXY; }
    static const auto& ObiavaXY(const Belot& g) { return g.ObiavaXY; }
    static auto& BrPas(Belot& g) { return g.BrPas; }
    static const auto& BrPas(const Belot& g) { return g.BrPas; }
    static auto& KoiObiaviava(Belot& g) { return g.KoiObiaviava; }
    static const auto& KoiObiaviava(const Belot& g) { return g.KoiObiaviava; }
    static auto& m_dlgNaddavane(Belot& g) { return g.m_dlgNaddavane; }
    static const auto& m_dlgNaddavane(const Belot& g) { return g.m_dlgNaddavane; }
    static auto& m_dlgAnnouncement(Belot& g) { return g.m_dlgAnnouncement; }
    static const auto& m_dlgAnnouncement(const Belot& g) { return g.m_dlgAnnouncement; }
    static auto& BelotVziatka(Belot& g) { return g.BelotVziatka; }
    static const auto& BelotVziatka(const Belot& g) { return g.BelotVziatka; }
    static auto& JoinPending(Belot& g) { return g.JoinPending; }
    static const auto& JoinPending(const Belot& g) { return g.JoinPending; }
    static auto& ObiavaKazana(Belot& g) { return g.ObiavaKazana; }
    static const auto& ObiavaKazana(const Belot& g) { return g.ObiavaKazana; }
    static auto& Visiashti(Belot& g) { return g.Visiashti; }
    static const auto& Visiashti(const Belot& g) { return g.Visiashti; }
    static auto& RezPokazan(Belot& g) { return g.RezPokazan; }
    // The balloons of the seat's declared announcements, as its first card shows them.
    static void ShowAnnouncements(Belot& g, int seat, CDC* dc) {
        for (int index = 0; index < 2; ++index)
            if (const int bubble = g.AnnouncementBubble(seat, index))
                g.ShowAnnouncement(seat, bubble - 100, index, dc, false);
    }
    // The const overload of RezPokazan, placed after ShowAnnouncements.
    static const auto& RezPokazan(const Belot& g) { return g.RezPokazan; }
    static auto& ORezPokazan(Belot& g) { return g.ORezPokazan; }
    static const auto& ORezPokazan(const Belot& g) { return g.ORezPokazan; }
    static auto& DealPoints(Belot& g) { return g.DealPoints; }
    static const auto& DealPoints(const Belot& g) { return g.DealPoints; }
    static auto& GamePoints(Belot& g) { return g.GamePoints; }
    static const auto& GamePoints(const Belot& g) { return g.GamePoints; }
    static auto& MatchTotal(Belot& g) { return g.MatchTotal; }
    static const auto& MatchTotal(const Belot& g) { return g.MatchTotal; }

    // --- Set-up of a game and of a deal
    static void InitBelot(Belot& g) { g.InitBelot(); }
    static void InitDeal(Belot& g) { g.InitDeal(); }
    static void RemoveFromHand(Belot& g, int slot) { g.RemoveFromHand(slot); }
    static void LoadCards(Belot& g) { g.LoadCards(); }

    // --- The trick
    static void SortCards(Belot& g, int mode) { g.SortCards(mode); }
    static int Strelka(Belot& g) { return g.Strelka(); }
    static int TrickPlace(const Belot& g, int seat) { return g.TrickPlace(seat); }

    // --- Painting of the table
    static void DrawBubble(Belot& g, CDC* dc, int seat, int code, int index) {
        g.DrawBubble(dc, seat, code, index);
    }
    static void ShowAnnouncement(Belot& g, int seat, int code, int index, CDC* dc, bool sound) {
        g.ShowAnnouncement(seat, code, index, dc, sound);
    }
    static void ObiaviavaneBelot(Belot& g, int seat, CDC* dc, bool sound) {
        g.ObiaviavaneBelot(seat, dc, sound);
    }
    // Static on Belot and needs no game: a bubble outline of 45 points placed at (x, y) and sized
    // for a text of the given length.
    static std::array<POINT, 45> BubbleOutline(int x, int y, int textLength) {
        return Belot::BubbleOutline(x, y, textLength);
    }
    // Also static; the announcement tests use it without a game.
    static CString BubbleText(int code) { return Belot::BubbleText(code); }

    // --- Hand queries
    static int PuskCard(const Belot& g, int card, int player) { return g.PuskCard(card, player); }
    static int MinCard(const Belot& g, int player) { return g.MinCard(player); }
    static int GetSmallestCard(const Belot& g, int player) { return g.GetSmallestCard(player); }
    static int CheckNMCard(const Belot& g, int player, int suit) { return g.CheckNMCard(player, suit); }
    static int CheckNGCard(const Belot& g, int player, int suit) { return g.CheckNGCard(player, suit); }
    static int GetNextHigherCard(const Belot& g, int player, int card) {
        return g.GetNextHigherCard(player, card);
    }
    static int GetNextLowerCard(const Belot& g, int player, int card) {
        return g.GetNextLowerCard(player, card);
    }
    static int GetBigestCard(const Belot& g, int player, int suit, int best, int second) {
        return g.GetBigestCard(player, suit, best, second);
    }
    static int CountSuit(const Belot& g, int suit, int player) { return g.CountSuit(suit, player); }
    static bool CheckVlastnaKarta(const Belot& g, int card, int player) {
        return g.CheckVlastnaKarta(card, player);
    }
    static int GetVlastnaKarta(const Belot& g, int player) { return g.GetVlastnaKarta(player); }
    static bool CheckVlastnaKartaAfter(const Belot& g, int card) { return g.CheckVlastnaKartaAfter(card); }
    static bool CheckVlastnaKartaVziatka(const Belot& g, int card) {
        return g.CheckVlastnaKartaVziatka(card);
    }
    static bool IsCardInHands(const Belot& g, int card) { return g.IsCardInHands(card); }
    static bool HasCard(const Belot& g, int card, int player, bool allEight) {
        return g.HasCard(card, player, allEight);
    }

    // --- Shared computer-player card rules
    static int Cakane(const Belot& g, int player) { return g.Cakane(player); }
    // Both forward to the matching Belot rule for a player, with no extra input.
    static int PuskDrBMaxCard(const Belot& g, int player) { return g.PuskDrBMaxCard(player); }
    static int PuskDrBMinCard(const Belot& g, int player) { return g.PuskDrBMinCard(player); }
    static int PuskVlastnaKarta(const Belot& g, int player, int next, int partner, int previous) {
        return g.PuskVlastnaKarta(player, next, partner, previous);
    }
    // The only card rule here that takes a mutable game.
    static int CheckIzbivane(Belot& g, int player, int partner) { return g.CheckIzbivane(player, partner); }

    // --- Announcements and belote
    static int DetectAnnouncements(Belot& g, bool asked, int player) {
        return g.DetectAnnouncements(asked, player);
    }
    // Reads the contract, the leader, the first card and the hand from the game. The tests show it
    // also depends on BrVziatki: at 6 the partner card in slot 3 no longer counts as held, and at
    // 5 it does.
    static bool CheckBelot(const Belot& g, int card, int player) { return g.CheckBelot(card, player); }
    // Codes outside the table give 0 points and an empty text, as do 0, -1, 7, 16, 37 and 101 in
    // the tests; code 25 gives 100 points but no text.
    static int AnnouncementPoints(int code) { return Belot::AnnouncementPoints(code); }
    static CString AnnouncementText(int code) { return Belot::AnnouncementText(code); }
    // Returns the higher of the seat's two stored codes, so 5 and 21 give 21. A seat with no codes
    // gives 0, as do seats 3 and 9 in the tests.
    static int BestAnnouncement(const Belot& g, int seat) { return g.BestAnnouncement(seat); }
};
