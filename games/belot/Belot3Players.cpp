// Belot3Players: the start of a game, the deal with its flying cards, and the phase machine
// on the view's timers (fast tick, end of a trick).
#include "Belot3Players.h"

#include "CardTable.h"
#include "Profile.h"
#include "Random.h"
#include "Trace.h"

#include <vector>

namespace {
constexpr POINT kDeck = {100, 180};

// The order in which the slots leave the deck, by the seat that receives first: three to
// each seat and then two before the bidding, three to each after it.
constexpr int kFirstRound[4][15] = {{},
                                    {1, 2, 3, 9, 10, 11, 17, 18, 19, 4, 5, 12, 13, 20, 21},
                                    {9, 10, 11, 17, 18, 19, 1, 2, 3, 12, 13, 20, 21, 4, 5},
                                    {17, 18, 19, 1, 2, 3, 9, 10, 11, 20, 21, 4, 5, 12, 13}};
constexpr int kSecondRound[4][9] = {{},
                                    {6, 7, 8, 14, 15, 16, 22, 23, 24},
                                    {14, 15, 16, 22, 23, 24, 6, 7, 8},
                                    {22, 23, 24, 6, 7, 8, 14, 15, 16}};
// Seat 2's column, from its first slot upwards.
constexpr int kRightColumnY[8] = {310, 275, 240, 205, 170, 135, 100, 70};

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
} // namespace

Belot3Players::Belot3Players() {
    BrIgrachi = 3;
}

Belot3Players::~Belot3Players() = default;

void Belot3Players::InitSp() {
    Local = 1;
    Online = 0;
    Init3();
    InitGame3();
}

void Belot3Players::Init3() {
    BrIgrachi = 3;
    InitMatch();
    RazdavachXY[1] = {340, 390};
    RazdavachXY[2] = {595, 257};
    RazdavachXY[3] = {340, 135};

    StrelkaXY[1] = {550, 350};
    StrelkaXY[2] = {650, 280};
    StrelkaXY[3] = {220, 130};
    NameXY[1] = {360, 387};
    NameXY[2] = {610, 255};
    NameXY[3] = {360, 132};
    BalonXY[2] = {590, 235};
    BalonXY[3] = {340, 112};
    BelotXY[1] = {330, 368};
    BelotXY[2] = {590, 235};
    BelotXY[3] = {330, 112};
    ObiavaXY[1] = {POINT{389, 368}, POINT{446, 368}};
    ObiavaXY[2] = {POINT{598, 230}, POINT{656, 230}};
    ObiavaXY[3] = {POINT{389, 112}, POINT{446, 112}};

    ClickXY[0] = kDeck;
    KartiXY[0] = kDeck;
    for (int k = 1; k <= 8; ++k) {
        ClickXY[std::size_t(k)] = {91 + 71 * (k - 1), 407};
        ClickXY[std::size_t(k + 8)] = {700, kRightColumnY[k - 1]};
        ClickXY[std::size_t(k + 16)] = {588 - 71 * (k - 1), 15};
    }
    ClickXY[33] = MasaXY[1] = {360, 270};
    ClickXY[34] = MasaXY[2] = {435, 220};
    ClickXY[35] = MasaXY[3] = {360, 170};
}

void Belot3Players::InitGame3() {
    KoiVzema.fill(0);
    for (int i = 1; i <= 24; ++i)
        IzigraniKarti[std::size_t(i)] = 0;
    DealPoints.fill(0);
    DlgRezultatB3P& d = m_dlgRezultat;
    for (CString* text : {&d.m_belote1, &d.m_belote2, &d.m_belote3, &d.m_obiava1a, &d.m_obiava1b,
                          &d.m_obiava2a, &d.m_obiava2b, &d.m_obiava3a, &d.m_obiava3b})
        text->Empty();
    if (Local || (Online && IsServer)) KoiRazdava = KoiRazdava % 3 + 1;
    InitDeal();
    for (int slot = 0; slot <= 24; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = ChetvartiPuska = 0;
    StrelkaKam = 0;
    Naddavane = 0;
    if (Local || (Online && IsServer)) {
        RandCards();
        LoadCards();
    }
}

int Belot3Players::KartaZaRazdavane() {
    if (KoiRazdava < 1 || KoiRazdava > 3) {
        TRACE("\n KartaZaRazdavane: no first seat");
        return 0;
    }
    // The first slot of the round still at the deck; handing out the round's last one ends it.
    auto next = [this](const int* order, int count, int thinAt, int depth, BYTE& flag, int phase) {
        for (int i = 0; i < count; ++i) {
            const int slot = order[i];
            if (!Same(KartiXY[std::size_t(slot)], ClickXY[0])) continue;
            if (i + 1 >= thinAt) DeckDepth = depth;
            if (i == count - 1) {
                flag = 0;
                Faza = phase;
            }
            return slot;
        }
        return 0;
    };
    if (FirstDealing)
        if (int slot = next(kFirstRound[KoiRazdava], 15, 13, 2, FirstDealing, kPhaseFirstLanding))
            return slot;
    if (SecondDealing)
        if (int slot = next(kSecondRound[KoiRazdava], 9, 7, 1, SecondDealing, kPhaseLastLanding)) return slot;
    TRACE("\n KartaZaRazdavane: no card to deal");
    return 0;
}

void Belot3Players::InvalidateRect(CWnd* view, POINT at, int width, int height, bool erase) {
    const CRect area(at.x, at.y, at.x + width, at.y + height);
    view->InvalidateRect(&area, erase ? TRUE : FALSE);
}

void Belot3Players::OnTimer1(CWnd* view) {
    if (!Local) return;
    // A complete trick whose last card has landed.
    if (StrelkaKam == 0 && !MoveFlag && MasaKarta[1] && MasaKarta[2] && MasaKarta[3]) {
        const int winner = Strelka();
        StrelkaKam = winner;
        NoTrick(winner) = 0;
        KoiVzema[std::size_t(BrVziatki)] = winner;
        InvalidateRect(view, StrelkaXY[std::size_t(winner)], 34, 34);
        RestartTimer(view, 4, 4, 15);
    }
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    if ((FirstDealing || SecondDealing) && !MoveFlag && Faza < kPhaseLastLanding) {
        const int depth = DeckDepth;
        if (const int slot = KartaZaRazdavane()) {
            if (depth != DeckDepth) CardTable::InvalidateDeck(*this, view, kDeck);
            StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
        }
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
        for (int seat = 1; seat <= 3; ++seat)
            DetectAnnouncements(true, seat);
        SortCards(1);
        // The deck is gone: every card is dealt.
        CardTable::InvalidateDeck(*this, view, kDeck);
        CClientDC dc(view);
        Draw(&dc);
        RestartTimer(view, 3, 2, 15); // the first turn waits one bidding interval
    }
}

void Belot3Players::OnTimer4(CWnd* view) {
    if (!Local || StrelkaKam <= 0) return;
    if (BrVziatki == 1) {
        InvalidateDealerMark(view);
        // The announcements were declared with the first cards.
        for (std::size_t seat = 1; seat <= 3; ++seat) {
            if (Obiava1[seat] > 0) InvalidateRect(view, ObiavaXY[seat][0], 150, 25);
            if (Obiava2[seat] > 0) InvalidateRect(view, ObiavaXY[seat][1], 150, 25);
        }
    }
    for (std::size_t seat = 1; seat <= 3; ++seat)
        if (BelotPokazan[seat] == 1) InvalidateRect(view, BelotXY[seat], 150, 25);
    InitVziatka();
    RestartTimer(view, 3, 3, 15);
    for (std::size_t seat = 1; seat <= 3; ++seat) {
        InvalidateRect(view, StrelkaXY[seat], 34, 34);
        InvalidateCard(view, KartiXY[32 + seat]);
    }
    for (int slot = 1; slot <= 8; ++slot)
        if (Karti[std::size_t(slot)] != 0) return;
    // The deal is over.
    InitRezDlg();
    InitORezDlg();
    CardTable::InvalidateDeck(*this, view, kDeck);
}
