// The tests' way to Sergeant Major's internals that the program keeps private.
#pragma once

#include "Blato.h"

// Every member is static and forwards to a single private Blato member. The field accessors return
// references, so a test can both read and write state, as in m_exchanging(game) = 1.
struct BlatoTestProbe {
    static BYTE& Razdavane(Blato& g) { return g.Razdavane; }
    static DlgORezultat& m_dlgORezultat(Blato& g) { return g.m_dlgORezultat; }
    static int& m_contractStep(Blato& g) { return g.m_contractStep; }
    static int& m_dealNo(Blato& g) { return g.m_dealNo; }
    static int& m_exchanging(Blato& g) { return g.m_exchanging; }
    static int& m_selectedWidow(Blato& g) { return g.m_selectedWidow; }
    static int& m_startState(Blato& g) { return g.m_startState; }
    static std::array<CBitmap, 3>& m_startBmp(Blato& g) { return g.m_startBmp; }
    static std::array<CRect, 5>& m_widowRects(Blato& g) { return g.m_widowRects; }
    static std::array<POINT, 4>& m_bubbleXY(Blato& g) { return g.m_bubbleXY; }
    // The const overloads let checks that hold a const Blato read DealResult and m_target without
    // being able to change them.
    static std::array<int, 4>& DealResult(Blato& g) { return g.DealResult; }
    static const std::array<int, 4>& DealResult(const Blato& g) { return g.DealResult; }
    static std::array<int, 4>& m_target(Blato& g) { return g.m_target; }
    static const std::array<int, 4>& m_target(const Blato& g) { return g.m_target; }
    static std::array<std::array<BYTE, Blato::kOptions>, 4>& m_usedOption(Blato& g) { return g.m_usedOption; }

    // These method forwarders pass their arguments in the same order Blato takes them; the const
    // ones only query, while the ones that take a non-const Blato may change the game.
    static bool IsLegal(const Blato& g, int seat, int card) { return g.IsLegal(seat, card); }
    static int Anonsi(Blato& g, int seat) { return g.Anonsi(seat); }
    static int IntelectBe1(const Blato& g, int seat) { return g.IntelectBe1(seat); }
    static int IntelectBe1BezKoz(const Blato& g, int seat) { return g.IntelectBe1BezKoz(seat); }
    static int KartaZaRazdavane(Blato& g) { return g.KartaZaRazdavane(); }
    static int PuskCard(const Blato& g, int card, int seat) { return g.PuskCard(card, seat); }
    static int ReturnSortCard(const Blato& g, int code) { return g.ReturnSortCard(code); }
    static int Strelka(Blato& g) { return g.Strelka(); }
    // Returns the per-option array by value, so a test gets a snapshot rather than a reference
    // into the game.
    static std::array<int, Blato::kOptions> ContractScores(const Blato& g, int seat) {
        return g.ContractScores(seat);
    }
    static void CHANGECARDS(Blato& g, int seat) { g.CHANGECARDS(seat); }
    static void DrawBubble(Blato& g, CDC* dc, int seat, int contract) { g.DrawBubble(dc, seat, contract); }
    static void InitGame(Blato& g, bool redeal) { g.InitGame(redeal); }
    static void InitORezDlg(Blato& g, CWnd* view) { g.InitORezDlg(view); }
    static void InitRezDlg(Blato& g) { g.InitRezDlg(); }
    // PlayCard and InitORezDlg need a view window, and Flow tests pass their bare view.
    static void PlayCard(Blato& g, CWnd* view, int seat, int slot) { g.PlayCard(view, seat, slot); }
    static void RemoveFromHand(Blato& g, int slot) { g.RemoveFromHand(slot); }
    static void SortCards(Blato& g, int mode) { g.SortCards(mode); }
};
