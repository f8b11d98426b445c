// The tests' way to four-player Belote's internals that the program keeps private.
#pragma once

#include "Belot4Players.h"

// Each member is a static pass-through to one member of Belot4Players, so a test works on the very
// game object it holds. The reference-returning members let a test read or overwrite that state
// directly. They compile only because Belot4Players gives this struct access to what it keeps
// private.
struct Belot4PlayersTestProbe {
    // The non-const overload returns a reference, so a test can run DoModal on the game's own
    // result dialog and compare its address with the dialog a script is handed.
    static DlgRezultat& m_dlgRezultat(Belot4Players& g) { return g.m_dlgRezultat; }
    static const DlgRezultat& m_dlgRezultat(const Belot4Players& g) { return g.m_dlgRezultat; }
    // Tests read this counter before and after a message and compare the difference, so one
    // dropped message shows as exactly one more.
    static int& DroppedMessages(Belot4Players& g) { return g.DroppedMessages; }

    static void InitGame4(Belot4Players& g) { g.InitGame4(); }
    static int KartaZaRazdavane(Belot4Players& g) { return g.KartaZaRazdavane(); }
    static int Anonsi(Belot4Players& g, int seat) { return g.Anonsi(seat); }
    static bool PuskaneNaKartta(Belot4Players& g, CWnd* view, int slot) {
        return g.PuskaneNaKartta(view, slot);
    }
    static int ForcedCard(const Belot4Players& g) { return g.ForcedCard(); }
    static void SendKoiENaRed(Belot4Players& g) { g.SendKoiENaRed(); }
    static void SendResult(Belot4Players& g, int seat) { g.SendResult(seat); }
    static void EndOfDealOnline(Belot4Players& g) { g.EndOfDealOnline(); }
    static void InitRezDlg(Belot4Players& g) { g.InitRezDlg(); }
    static void InitORezDlg(Belot4Players& g) { g.InitORezDlg(); }
    static void MatchDecision(Belot4Players& g) { g.MatchDecision(); }
};
