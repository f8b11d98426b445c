// The tests' way to two-player Belote's internals that the program keeps private.
#pragma once

#include "Belot2Players.h"

// Forwards each call to the private member of the same name on the given game, so the tests can
// drive bidding, dealing, automatic play, the computer's card choice and the start and scoring
// steps one at a time, and can read the scoring dialog; the const overload serves const helpers
// such as a fixture's result().
struct Belot2PlayersTestProbe {
    static DlgRezultatB2P& m_dlgRezultat(Belot2Players& g) { return g.m_dlgRezultat; }
    static const DlgRezultatB2P& m_dlgRezultat(const Belot2Players& g) { return g.m_dlgRezultat; }

    static int Anonsi(Belot2Players& g) { return g.Anonsi(); }
    static int KartaZaRazdavane(Belot2Players& g) { return g.KartaZaRazdavane(); }
    static void AvtomatichnoPuskane(Belot2Players& g, CWnd* view) { g.AvtomatichnoPuskane(view); }
    static void InitGame2(Belot2Players& g) { g.InitGame2(); }
    static void InitNewGame(Belot2Players& g) { g.InitNewGame(); }
    static void InitORezDlg(Belot2Players& g) { g.InitORezDlg(); }
    static void InitRezDlg(Belot2Players& g) { g.InitRezDlg(); }
    static void PuskaneNaKarttaComputer(Belot2Players& g, CWnd* view, int seat) {
        g.PuskaneNaKarttaComputer(view, seat);
    }
};
