// Belot2Players: the start of a game, the deal with its flying cards, and the phase machine
// on the view's timers (fast tick, turns, end of a trick).
#include "Belot2Players.h"

#include "CardTable.h"
#include "Random.h"
#include "Settings.h"
#include "Trace.h"

#include <vector>

namespace {
constexpr POINT kDeck = {100, 190};

// The order in which the slots leave the deck, by the seat that receives first.
constexpr int kFirstRound[3][10] = {
    {}, {1, 2, 3, 9, 10, 11, 4, 5, 12, 13}, {9, 10, 11, 1, 2, 3, 12, 13, 4, 5}};
constexpr int kSecondRound[3][6] = {{}, {6, 7, 8, 14, 15, 16}, {14, 15, 16, 6, 7, 8}};

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

CRect Rect(POINT at, int width, int height) {
    return CRect(at.x, at.y, at.x + width, at.y + height);
}
} // namespace

Belot2Players::Belot2Players() {
    BrIgrachi = 2;
}

Belot2Players::~Belot2Players() = default;

void Belot2Players::InitSp() {
    Local = 1;
    Online = 0;
    Init2();
    InitGame2();
}

void Belot2Players::Init2() {
    BrIgrachi = 2;
    InitMatch();

    ClickXY[0] = kDeck;
    KartiXY[0] = kDeck;
    for (int k = 1; k <= 8; ++k)
        ClickXY[std::size_t(k)] = {111 + 71 * (k - 1), 407};
    for (int k = 9; k <= 16; ++k)
        ClickXY[std::size_t(k)] = {608 - 71 * (k - 9), 15};
    for (int k = 17; k <= 24; ++k)
        ClickXY[std::size_t(k)] = kDeck;
    ClickXY[33] = MasaXY[1] = {360, 270};
    ClickXY[34] = MasaXY[2] = {360, 170};
    NameXY[1] = {360, 389};
    NameXY[2] = {360, 136};
    RazdavachXY[1] = {340, 390};
    RazdavachXY[2] = {340, 135};
    BalonXY[2] = {340, 112};
    StrelkaXY[1] = {550, 350};
    StrelkaXY[2] = {220, 130};
    StrelkaXY[3] = {220, 130}; // a two-player game draws its opponent's arrow at the top
    BelotXY[1] = {330, 368};
    BelotXY[2] = {330, 112};
    ObiavaXY[1] = {POINT{389, 368}, POINT{446, 368}};
    ObiavaXY[2] = {POINT{389, 112}, POINT{446, 112}};
}

void Belot2Players::InitGame2() {
    for (int t = 1; t <= 8; ++t)
        KoiVzema[std::size_t(t)] = 0;
    for (int i = 1; i <= 16; ++i)
        IzigraniKarti[std::size_t(i)] = 0;
    DealPoints.fill(0);
    m_dlgRezultat.m_belote1.Empty();
    m_dlgRezultat.m_belote2.Empty();
    m_dlgRezultat.m_obiava1a.Empty();
    m_dlgRezultat.m_obiava1b.Empty();
    m_dlgRezultat.m_obiava2a.Empty();
    m_dlgRezultat.m_obiava2b.Empty();
    KoiRazdava = KoiRazdava == 1 ? 2 : 1;
    InitDeal();
    for (int slot = 0; slot <= 24; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    MasaKarta[1] = MasaKarta[2] = 0;
    ParviPuska = VtoriPuska = 0;
    StrelkaKam = 0;
    Naddavane = 0;
    RandCards();
    LoadCards();
}

int Belot2Players::KartaZaRazdavane() {
    if (KoiRazdava != 1 && KoiRazdava != 2) {
        TRACE("\n KartaZaRazdavane: no dealer");
        return 0;
    }
    // The first slot of the round still at the deck; handing out the round's last one ends it.
    auto next = [this](const int* order, int count, BYTE& flag, int phase) {
        for (int i = 0; i < count; ++i) {
            const int slot = order[i];
            if (!Same(KartiXY[std::size_t(slot)], ClickXY[0])) continue;
            if (i == count - 1) {
                flag = 0;
                Faza = phase;
            }
            return slot;
        }
        return 0;
    };
    if (FirstDealing)
        if (int slot = next(kFirstRound[KoiRazdava], 10, FirstDealing, kPhaseFirstLanding)) return slot;
    if (SecondDealing)
        if (int slot = next(kSecondRound[KoiRazdava], 6, SecondDealing, kPhaseLastLanding)) return slot;
    TRACE("\n KartaZaRazdavane: no card to deal");
    return 0;
}

void Belot2Players::OnTimer1(CWnd* view) {
    if (!Local) return;
    // A complete trick whose second card has landed.
    if (StrelkaKam == 0 && !MoveFlag && MasaKarta[1] && MasaKarta[2]) {
        const int winner = Strelka();
        StrelkaKam = winner;
        NoTrick(winner) = 0;
        KoiVzema[std::size_t(BrVziatki)] = winner;
        const CRect arrow = Rect(StrelkaXY[std::size_t(winner)], 34, 34);
        view->InvalidateRect(&arrow, FALSE);
        RestartTimer(view, 4, 4, 15);
    }
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    if ((FirstDealing || SecondDealing) && !MoveFlag && Faza < kPhaseLastLanding) {
        if (const int slot = KartaZaRazdavane())
            StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
    }
    if (!FirstDealing && !SecondDealing && !MoveFlag && Faza == kPhaseFirstLanding) {
        Faza = kPhaseBidding;
        SortCards(0);
        CClientDC dc(view);
        Draw(&dc);
        RestartTimer(view, 2, 2, 15);
    }
    if (Faza == kPhaseLastLanding && !SecondDealing && !MoveFlag) {
        Faza = kPhasePlay;
        // Announcements are found on the FaceCodes, before the hands are recoded.
        DetectAnnouncements(true, 1);
        DetectAnnouncements(true, 2);
        SortCards(1);
        CClientDC dc(view);
        Draw(&dc);
        RestartTimer(view, 3, 2, 15); // the first turn waits one bidding interval
    }
}

void Belot2Players::OnTimer3(CWnd* view) {
    if (!Local) return;
    if (Faza < kPhasePlay || StrelkaKam >= 1 || BrVziatki >= 8) return;
    // Nothing while a card is still in flight, so that no seat plays twice into one trick.
    if (MoveFlag) return;
    if (KoiENaRed == 2) {
        if (MasaKarta[2]) return; // its card lies on the table, the trick waits for evaluation
        PuskaneNaKarttaComputer(view, 2);
    } else if (KoiENaRed == 1 && MasaKarta[1] == 0 && AutomaticRelease) {
        AvtomatichnoPuskane(view);
    }
}

void Belot2Players::OnTimer4(CWnd* view) {
    if (!Local || StrelkaKam <= 0) return;
    if (BrVziatki == 1) {
        const CRect dealer = Rect(RazdavachXY[std::size_t(KoiRazdava)], 20, 20);
        view->InvalidateRect(&dealer, TRUE);
        for (std::size_t p = 1; p <= 4; ++p) {
            const CRect bubbles = Rect(BelotXY[p], 190, 25);
            view->InvalidateRect(&bubbles, FALSE);
        }
    } else {
        for (std::size_t p = 1; p <= 4; ++p) {
            if (BelotPokazan[p] != 1) continue;
            const CRect bubble = Rect(BelotXY[p], 71, 25);
            view->InvalidateRect(&bubble, FALSE);
        }
    }
    InitVziatka();
    RestartTimer(view, 3, 3, 15);
    for (std::size_t seat = 1; seat <= 2; ++seat) {
        const CRect arrow = Rect(StrelkaXY[seat], 34, 34);
        view->InvalidateRect(&arrow, FALSE);
        InvalidateCard(view, KartiXY[32 + seat]);
    }
    for (int slot = 1; slot <= 16; ++slot)
        if (Karti[std::size_t(slot)] != 0) return;
    // The deal is over.
    InitRezDlg();
    InitORezDlg();
    CardTable::InvalidateDeck(*this, view, ClickXY[0]);
}
