// The tests' way to three-player Belote's internals that the program keeps private.
#pragma once

#include "Belot3Players.h"

// Each member is a static forwarder that takes the game by reference. The const overload of
// m_dlgRezultat lets const code read the result dialog.
struct Belot3PlayersTestProbe {
    static DlgRezultatB3P& m_dlgRezultat(Belot3Players& g) { return g.m_dlgRezultat; }
    static const DlgRezultatB3P& m_dlgRezultat(const Belot3Players& g) { return g.m_dlgRezultat; }

    static int Anonsi(Belot3Players& g, int seat) { return g.Anonsi(seat); }
    static int KartaZaRazdavane(Belot3Players& g) { return g.KartaZaRazdavane(); }
    static void AvtomatichnoPuskane(Belot3Players& g, CWnd* view) { g.AvtomatichnoPuskane(view); }
    // InitGame3 starts a deal. Its effects on dealer, bidder and leader are what FlowTests checks.
    static void InitGame3(Belot3Players& g) { g.InitGame3(); }
    static void InitNewGame(Belot3Players& g) { g.InitNewGame(); }
    static void InitORezDlg(Belot3Players& g) { g.InitORezDlg(); }
    static void InitRezDlg(Belot3Players& g) { g.InitRezDlg(); }
};
