// Belot4Players: the start of a game and of a deal, the shuffle and the deal in two stages
// with flying cards, and the phase machine on the view's timers (fast tick, turns, end of
// a trick).
#include "Belot4Players.h"

#include "CardTable.h"
#include "Profile.h"
#include "Random.h"
#include "Settings.h"
#include "Trace.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr POINT kDeck = {230, 180};

struct SeatLayout {
    POINT dealer, arrow, name, bubble, belote, announce1, announce2, table;
};
// Seats 1 (bottom), 2 (right), 3 (top), 4 (left). Seat 1 bids through the dialog: no bubble.
constexpr SeatLayout kLayout[5] = {
    {},
    {{340, 390}, {550, 350}, {360, 389}, {0, 0}, {330, 368}, {389, 368}, {446, 368}, {360, 270}},
    {{595, 257}, {650, 280}, {610, 259}, {590, 235}, {540, 235}, {598, 230}, {656, 230}, {435, 220}},
    {{340, 135}, {220, 130}, {360, 136}, {340, 112}, {330, 112}, {389, 112}, {446, 112}, {360, 170}},
    {{92, 257}, {110, 150}, {110, 259}, {130, 235}, {90, 235}, {148, 230}, {206, 230}, {285, 220}},
};

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

CRect Rect(POINT at, int width, int height) {
    return CRect(at.x, at.y, at.x + width, at.y + height);
}

// Slot a (1..8) of seat q.
constexpr int SlotOf(int seat, int a) {
    return 8 * seat - 8 + a;
}
} // namespace

Belot4Players::Belot4Players() {
    BrIgrachi = 4;
}

Belot4Players::~Belot4Players() = default;

void Belot4Players::InitSp() {
    Local = 1;
    Online = 0;
    Init4();
    InitGame4();
}

void Belot4Players::Init4() {
    // A remote person must report ready; a computer seat always is.
    for (std::size_t seat = 2; seat <= 4; ++seat)
        Gotovnost[seat] = OnlineIgrach[seat] ? 0 : 1;
    BrIgrachi = 4;
    InitMatch();
    GamePoints.fill(0);

    ClickXY[0] = kDeck;
    KartiXY[0] = kDeck;
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        const SeatLayout& l = kLayout[seat];
        RazdavachXY[seat] = l.dealer;
        StrelkaXY[seat] = l.arrow;
        NameXY[seat] = l.name;
        if (seat > 1) BalonXY[seat] = l.bubble;
        BelotXY[seat] = l.belote;
        ObiavaXY[seat] = {l.announce1, l.announce2};
        MasaXY[seat] = l.table;
        ClickXY[32 + seat] = l.table; // the table cards' home positions
    }
    for (int k = 1; k <= 8; ++k) {
        ClickXY[std::size_t(SlotOf(1, k))] = {111 + 71 * (k - 1), 407};
        ClickXY[std::size_t(SlotOf(2, k))] = {700, 275 - 25 * (k - 1)};
        ClickXY[std::size_t(SlotOf(3, k))] = {515 - 45 * (k - 1), 15};
        ClickXY[std::size_t(SlotOf(4, k))] = {15, 100 + 25 * (k - 1)};
    }
}

void Belot4Players::InitNewGame() {
    m_dlgORezultat.m_total1 = m_dlgORezultat.m_total2 = 0;
    MatchTotal.fill(0);
    Visiashti = 0;
    m_dlgORezultat.m_history[0].fill(DlgORezultat::kEmpty);
    m_dlgORezultat.m_history[1].fill(DlgORezultat::kEmpty);
    if (Local) InitGame4();
    for (std::size_t seat = 1; seat <= 4; ++seat)
        Obiava1[seat] = Obiava2[seat] = 0;
}

void Belot4Players::InitGame4() {
    for (int t = 1; t <= 8; ++t)
        KoiVzema[std::size_t(t)] = 0;
    for (int i = 1; i <= 32; ++i)
        IzigraniKarti[std::size_t(i)] = 0;
    DealPoints.fill(0);
    DlgRezultat& d = m_dlgRezultat;
    for (CString* text :
         {&d.m_belote1, &d.m_belote2, &d.m_belote3, &d.m_belote4, &d.m_obiava1a, &d.m_obiava1b, &d.m_obiava2a,
          &d.m_obiava2b, &d.m_obiava3a, &d.m_obiava3b, &d.m_obiava4a, &d.m_obiava4b})
        text->Empty();
    KoiRazdava = KoiRazdava % 4 + 1;
    FirstDealing = SecondDealing = 0; // a local game's deal starts in InitDeal, an online one by its cards
    InitDeal();
    for (int slot = 0; slot <= 32; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = ChetvartiPuska = 0;
    StrelkaKam = 0;
    Naddavane = 0;
    for (auto& counts : InitialSuitCount)
        counts.fill(0);
    if (Local || (Online && IsServer)) {
        RandCards();
        LoadCards();
    }
    RezPokazan = ORezPokazan = 0;
}

int Belot4Players::KartaZaRazdavane() {
    if (KoiRazdava < 1 || KoiRazdava > 4) {
        TRACE("\n KartaZaRazdavane: no first player");
        return 0;
    }
    // The seats from the first player on, each taking its cards of the round in turn.
    // Fixed buffers: this runs at every tick of the deal.
    std::array<int, 20> order{};
    std::size_t count = 0;
    auto round = [&](int from, int to) {
        for (int i = 0; i < 4; ++i) {
            const int seat = (KoiRazdava - 1 + i) % 4 + 1;
            for (int a = from; a <= to; ++a)
                order[count++] = SlotOf(seat, a);
        }
    };
    if (FirstDealing) {
        round(1, 3);
        round(4, 5);
        const std::array<int, 20>& all = order;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == 17) DeckDepth = 2;
            if (i == 19) {
                FirstDealing = 0;
                Faza = kPhaseFirstLanding;
            }
            if (Same(KartiXY[std::size_t(all[i])], ClickXY[0])) return all[i];
        }
    }
    if (SecondDealing) {
        count = 0;
        round(6, 8);
        for (std::size_t i = 0; i < count; ++i) {
            if (i == 9) DeckDepth = 1;
            if (i == 11) {
                SecondDealing = 0;
                Faza = kPhaseLastLanding;
            }
            if (Same(KartiXY[std::size_t(order[i])], ClickXY[0])) return order[i];
        }
    }
    return 0;
}

void Belot4Players::OnTimer1(CWnd* view) {
    if (!Local && !Online) return;
    // The host deals the next deal once every remote seat is ready for it.
    if (Online && IsServer && Faza == kPhaseWaiting && Gotovnost[2] && Gotovnost[3] && Gotovnost[4])
        OnlineHostNextDeal(view);
    // A complete trick whose last card has landed.
    if (StrelkaKam == 0 && !MoveFlag && MasaKarta[1] && MasaKarta[2] && MasaKarta[3] && MasaKarta[4]) {
        const int winner = Strelka();
        StrelkaKam = winner;
        NoTrick(Team(winner)) = 0;
        KoiVzema[std::size_t(std::clamp(BrVziatki, 1, 8))] = winner;
        const CRect arrow(StrelkaXY[std::size_t(winner)].x - 2, StrelkaXY[std::size_t(winner)].y - 2,
                          StrelkaXY[std::size_t(winner)].x + 34, StrelkaXY[std::size_t(winner)].y + 34);
        view->InvalidateRect(&arrow, FALSE);
        RestartTimer(view, 4, 4, 15);
    }
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    if ((FirstDealing || SecondDealing) && !MoveFlag && Faza < kPhaseLastLanding) {
        const int depth = DeckDepth;
        if (const int slot = KartaZaRazdavane()) {
            if (depth != DeckDepth) CardTable::InvalidateDeck(*this, view, KartiXY[0], true);
            StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
        }
    }
    if (!FirstDealing && !SecondDealing && !MoveFlag && Faza == kPhaseFirstLanding) {
        Faza = kPhaseBidding;
        SortCards(0);
        CClientDC dc(view);
        Draw(&dc);
        // A client's bidding tick keeps its period.
        if (Local || IsServer) RestartTimer(view, 2, 2, Local ? 14 : 15);
    }
    if (Faza == kPhaseLastLanding && !SecondDealing && !MoveFlag) {
        Faza = kPhasePlay;
        Vreme = VremeStart;
        // Announcements are found on the FaceCodes, before the hands are recoded.
        for (int seat = 1; seat <= 4; ++seat)
            DetectAnnouncements(true, seat);
        SortCards(1);
        CClientDC dc(view);
        Draw(&dc);
        // The first turn waits one bidding interval; a client's turn tick keeps its period.
        if (Local)
            RestartTimer(view, 3, 2, 15);
        else if (IsServer)
            RestartTimer(view, 3, 3, 15);
    }
}

void Belot4Players::OnTimer3(CWnd* view) {
    if ((!Local && !Online) || MoveFlag) return;
    const bool due = Faza >= kPhasePlay && StrelkaKam < 1 && BrVziatki < 8;
    bool moved = false;
    if (due && KoiENaRed != 1) {
        const int seat = std::clamp(KoiENaRed, 1, 4);
        if (MasaKarta[std::size_t(seat)]) return; // the trick waits for evaluation
        // A remote move waits in the queue. At the host a move queued for a seat whose player
        // has just left was relayed to everybody, so it is taken before the computer plays.
        if (Online && (QueuedSeat(seat) || CheckMessage())) {
            moved = TakeRemoteMove(view);
        } else if (Local || IsServer) {
            PuskaneNaKarttaComputer(view, seat);
            InvalidateHands(view, 2, 4);
            moved = true;
        }
    }
    if (Local) {
        if (due && KoiENaRed == 1 && MasaKarta[1] == 0 && AutomaticRelease && !m_dlgAnnouncement.m_open)
            AvtomatichnoPuskane(view);
        return;
    }
    // The online countdown: at 0 seat 1's card plays itself.
    if (moved || !due || MasaKarta[1] != 0) return;
    if (Vreme == 0)
        AutoPuskKard(view);
    else if (AutomaticRelease && KoiENaRed == 1 && !m_dlgAnnouncement.m_open)
        AvtomatichnoPuskane(view);
}

void Belot4Players::OnTimer4(CWnd* view) {
    if ((!Local && !Online) || MoveFlag || StrelkaKam <= 0) return;
    if (BrVziatki == 1) {
        const CRect dealer = Rect(RazdavachXY[std::size_t(KoiRazdava)], 20, 20);
        view->InvalidateRect(&dealer, TRUE);
        // The announcement balloons go with the first trick, each whole.
        for (int seat = 1; seat <= 4; ++seat)
            for (int i = 0; i < 2; ++i)
                if (const int bubble = AnnouncementBubble(seat, i)) {
                    const CRect place = BubbleRect(seat, bubble, i);
                    view->InvalidateRect(&place, FALSE);
                }
    }
    for (int seat = 1; seat <= 4; ++seat) {
        if (BelotPokazan[std::size_t(seat)] != 1) continue;
        const CRect bubble = BubbleRect(seat, 10, 0);
        view->InvalidateRect(&bubble, FALSE);
    }
    InitVziatka();
    Vreme = VremeStart;
    RestartTimer(view, 3, 3, 15);
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        const CRect arrow = Rect({StrelkaXY[seat].x - 2, StrelkaXY[seat].y - 2}, 36, 36);
        view->InvalidateRect(&arrow, FALSE);
        InvalidateCard(view, KartiXY[32 + seat]);
    }
    // The host watches every hand, a local game and a client their own.
    const int lastSlot = Online && IsServer ? 32 : 8;
    for (int slot = 1; slot <= lastSlot; ++slot)
        if (Karti[std::size_t(slot)] != 0) return;
    // The deal is over.
    if (Online) Faza = kPhaseResults;
    InitRezDlg();
    if (Ended()) return; // ended from the network side while its result was up
    InitORezDlg();
    if (Ended()) return;
    if (Online && !IsServer) {
        // Ready for the next deal.
        ClearMessages();
        SendOnline("R");
    }
    CardTable::InvalidateDeck(*this, view, ClickXY[0]);
}

void Belot4Players::TogglePause(CWnd* view) {
    if (!Pauza) {
        for (UINT id : {1u, 2u, 3u, 4u, 5u})
            view->KillTimer(id);
        Pauza = 1;
        return;
    }
    view->SetTimer(1, 1);
    for (int id : {2, 3, 4})
        RestartTimer(view, UINT(id), id, 15);
    view->SetTimer(5, 330);
    Pauza = 0;
}

void Belot4Players::InvalidateHands(CWnd* view, int firstSeat, int lastSeat) {
    for (int slot = 8 * firstSeat - 7; slot <= 8 * lastSeat; ++slot)
        InvalidateCard(view, KartiXY[std::size_t(slot)]);
}

void Belot4Players::EraseBubble(CWnd* view, int seat, int height) {
    const CRect bubble = Rect(BalonXY[std::size_t(std::clamp(seat, 0, 10))], 150, height);
    view->InvalidateRect(&bubble, TRUE);
}
