// Blato: the phase machine on the view's timers, the dealer's contract, the local dealer's
// exchange with the widow and its START button, the rule of play, the one play path, and
// the trick's winner.
#include "Blato.h"

#include "CardTable.h"
#include "Settings.h"
#include "Trace.h"

#include <algorithm>

namespace {
CRect Rect(POINT at, int width, int height) {
    return CRect(at.x, at.y, at.x + width, at.y + height);
}
// Rectangles are half open: the right and bottom edges lie outside.
bool Inside(const CRect& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
} // namespace

void Blato::InvalidateStart(CWnd* view) {
    const CRect start = Rect(m_startXY, 40, 15);
    view->InvalidateRect(&start, TRUE);
}

bool Blato::InStart(POINT p) const {
    return Inside(Rect(m_startXY, 40, 15), p);
}

// Gives 0 for any slot outside Karti, so IsLegal rejects a bad slot from a rule.
int Blato::SeatCard(int slot) const {
    return slot >= 0 && slot < int(Karti.size()) ? Karti[std::size_t(slot)] : 0;
}

int Blato::HandCount(int seat) const {
    if (seat < 1 || seat > 3) return 0;
    int n = 0;
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
        n += Karti[std::size_t(j)] != 0;
    return n;
}

// --- The timers

void Blato::OnTimer1(CWnd* view) {
    if (!Local) return;
    // A trick is scored once: only while no arrow is shown, no card is in flight, and all three
    // table cards are down.
    if (StrelkaKam == 0 && !MoveFlag && TrickComplete()) {
        const int winner = Strelka();
        StrelkaKam = winner;
        // Strelka has already counted the trick, so the first trick's winner lands at index 1.
        KoiVzema[std::size_t(std::clamp(BrVziatki, 0, kTricks))] = winner;
        InvalidateCounters(view);
        ++DealResult[std::size_t(winner)];
        const POINT arrow = StrelkaXY[std::size_t(winner)];
        // Repaints the 36 by 36 square around the winner's arrow. Timer 4 then clears the trick.
        const CRect square(arrow.x - 2, arrow.y - 2, arrow.x + 34, arrow.y + 34);
        view->InvalidateRect(&square, FALSE);
        RestartTimer(view, 4);
    }
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    // During the deal each tick starts one card's flight, and the deck is repainted when its depth
    // changed.
    if (Razdavane == 1 && !MoveFlag && Faza < kPhaseTargets) {
        const int depth = DeckDepth;
        const int slot = KartaZaRazdavane();
        if (depth != DeckDepth) {
            CardTable::InvalidateDeck(*this, view, KartiXY[0], true);
        }
        if (slot > 0) StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
    }
    // When the deal is finished the hands are sorted, and timer 2 takes over for the quotas and
    // the contract.
    if (Razdavane == 0 && !MoveFlag && Faza < kPhaseTargets) {
        Faza = kPhaseTargets;
        SortCards(0);
        CClientDC dc(view);
        Draw(&dc);
        RestartTimer(view, 2);
    }
}

void Blato::OnTimer2(CWnd* view) {
    if (!Local || MoveFlag) return;
    // m_contractStep moves from idle to balloons to choosing to chosen and back to idle. The
    // chosen branch is checked before the contract branch so that a finished choice moves the
    // phase on.
    if (Faza == kPhaseTargets && m_contractStep == kStepIdle) {
        CClientDC dc(view);
        DrawTargetBubbles(&dc);
        m_contractStep = kStepBalloons;
    } else if (m_contractStep == kStepBalloons) {
        for (const POINT at : m_targetBalloonXY) {
            const CRect balloon = Rect(at, 100, 25);
            view->InvalidateRect(&balloon, TRUE);
        }
        Faza = kPhaseContract;
        m_contractStep = kStepIdle;
    } else if (m_contractStep == kStepChosen) {
        if (KoiRazdava == 2 || KoiRazdava == 3) {
            const CRect bubble = Rect(m_bubbleXY[std::size_t(KoiRazdava)], 150, 25);
            view->InvalidateRect(&bubble, TRUE);
        }
        // The local dealer goes on to the widow exchange, and a computer dealer's game starts play
        // directly.
        if (KoiRazdava == 1) {
            Faza = kPhaseExchange;
            m_exchanging = 1;
            InvalidateStart(view);
            const CRect widow(KartiXY[kWidowFirst].x, KartiXY[kWidowFirst].y,
                              KartiXY[kWidowLast].x + CardWidth, KartiXY[kWidowFirst].y + CardHeight);
            view->InvalidateRect(&widow, TRUE);
        } else {
            Faza = kPhasePlay;
        }
        m_contractStep = kStepIdle;
    } else if (Razdavane != 1 && Faza == kPhaseContract && m_contractStep == kStepIdle) {
        ContractStep(view);
    }
}

void Blato::ContractStep(CWnd* view) {
    const int dealer = KoiRazdava;
    m_contractStep = kStepChoosing; // ticks that arrive while the dialog is open find nothing to do
    int contract = kPass;
    if (dealer == 1) {
        for (int o = 0; o < kOptions; ++o)
            m_dlgObiaviavane.m_usedOption[std::size_t(o)] = m_usedOption[1][std::size_t(o)];
        // Closing the dialog without a choice opens it again.
        int result = m_dlgObiaviavane.DoModal();
        // Any close other than OK reopens the dialog, for as long as the view window exists.
        while (result != IDOK && view->GetSafeHwnd())
            result = m_dlgObiaviavane.DoModal();
        if (result != IDOK) { // no window to ask in: the next tick asks again
            m_contractStep = kStepIdle;
            return;
        }
        m_contractStep = kStepChosen;
        // The dialog's zero-based choice is shifted up by one and clamped to 0..kNoTrump.
        contract = std::clamp(m_dlgObiaviavane.m_choice + 1, 0, kNoTrump);
        Naddavane = contract;
        m_usedOption[1][std::size_t(contract)] = 1;
        if (contract != kPass)
            SetTitleBar(LanguageText("A game of") + " " + GetBidName(contract) + " " +
                            LanguageText("declared by") + " " + LanguageText(Name[1]),
                        Title2);
    } else if (dealer == 2 || dealer == 3) {
        m_contractStep = kStepChosen;
        contract = Anonsi(dealer);
        Obiaviavane(view, dealer, contract);
        if (Zvuk == 1) Sound.Play(Naddavane + 2, "center", Stereo, Glas[std::size_t(dealer)]);
    } else {
        TRACE("\n ContractStep: no dealer");
        return;
    }
    if (contract == kPass) {
        // The same dealer deals again: the deal number and the quotas stay.
        InitGame(true);
        view->Invalidate(TRUE);
        CClientDC dc(view);
        Draw(&dc);
        InvalidateCounters(view);
        return;
    }
    SortCards(1);
    // A computer dealer exchanges with the widow at once and is re-sorted, so the hand queries see
    // a sorted hand again.
    if (dealer != 1) {
        CHANGECARDS(dealer);
        SortCards(1);
    }
    CClientDC dc(view);
    Draw(&dc);
    // Only a computer dealer starts play here. For the local dealer, StartPlay starts it after
    // START.
    if (dealer != 1) RestartTimer(view, 3);
}

void Blato::OnTimer3(CWnd* view) {
    if (!Local || MoveFlag) return;
    // No card is played before the play phase, while an arrow shows, after the last trick, or into
    // a full trick.
    if (Faza < kPhasePlay || StrelkaKam != 0 || BrVziatki >= kTricks || TrickComplete()) return;
    if (KoiENaRed == 2 || KoiENaRed == 3) {
        if (MasaKarta[std::size_t(KoiENaRed)] != 0) return;
        PuskaneNaKarttaComputer(view, KoiENaRed);
        // Repaints every slot of seats 2 and 3.
        for (int j = HandFirst(2); j < HandFirst(3) + kHandSize; ++j)
            InvalidateCard(view, KartiXY[std::size_t(j)]);
    } else if (KoiENaRed == 1 && MasaKarta[1] == 0 && AutomaticRelease) {
        AvtomatichnoPuskane();
    }
}

void Blato::OnTimer4(CWnd* view) {
    if (!Local || MoveFlag || StrelkaKam <= 0) return;
    // The score table opened from the menu waits for its own close before a deal can end.
    if (m_dlgORezultat.IsModalRunning()) return;
    // The trick's winner leads the next one.
    InitVziatka();
    RestartTimer(view, 3);
    for (int seat = 1; seat <= 3; ++seat) {
        const POINT arrow = StrelkaXY[std::size_t(seat)];
        const CRect square(arrow.x - 2, arrow.y - 2, arrow.x + 34, arrow.y + 34);
        view->InvalidateRect(&square, FALSE);
        InvalidateCard(view, KartiXY[std::size_t(TableSlot(seat))]);
    }
    // The deal goes on while seat 1 still holds a card.
    if (HandCount(1) > 0) return;
    // The deal is over.
    InitRezDlg();
    InitORezDlg(view);
    CardTable::InvalidateDeck(*this, view, ClickXY[0]);
    const CRect widow(ClickXY[kWidowFirst].x, ClickXY[kWidowFirst].y, ClickXY[kWidowLast].x + CardWidth,
                      ClickXY[kWidowLast].y + CardHeight);
    view->InvalidateRect(&widow, FALSE);
}

// --- The mouse

void Blato::OnLButtonDown(CWnd* view, int x, int y) {
    if (!Local) return;
    const POINT p{x, y};
    if (Faza == kPhaseExchange && KoiRazdava == 1 && m_exchanging) {
        m_buttonDown = 1;
        // Pressing over START shows it pressed. The same click is also offered to the exchange.
        const int state = InStart(p) ? 2 : 0;
        if (state != m_startState) {
            m_startState = state;
            InvalidateStart(view);
        }
        ExchangeClick(view, p);
        return;
    }
    if (Faza != kPhasePlay || StrelkaKam != 0) return;
    const int n = kHandSize - BrVziatki; // the rightmost card of the hand
    if (n < 1) return;
    // The rightmost card is hit by its whole rectangle, while the cards it overlaps use
    // m_handRects.
    if (InsideCardRect(n, p)) {
        if (Karti[std::size_t(n)] != 0) {
            if (CanPlayCard(n)) PuskaneNaKartta(view, n);
            return;
        }
    }
    for (int k = 1; k < n; ++k) {
        if (!Inside(m_handRects[std::size_t(k)], p) || Karti[std::size_t(k)] == 0) continue;
        if (CanPlayCard(k)) PuskaneNaKartta(view, k);
        return;
    }
}

bool Blato::InsideCardRect(int slot, POINT p) const {
    return Inside(Rect(ClickXY[std::size_t(slot)], CardWidth, CardHeight), p);
}

void Blato::ExchangeClick(CWnd* view, POINT p) {
    const int before = m_selectedWidow;
    // Clicking widow card k selects slot 48 + k, or clears it when already selected, and both the
    // new and the old card are repainted.
    for (int k = 1; k <= 4; ++k) {
        if (!Inside(m_widowRects[std::size_t(k)], p)) continue;
        m_selectedWidow = m_selectedWidow == 48 + k ? 0 : 48 + k;
        if (m_selectedWidow) InvalidateCard(view, KartiXY[std::size_t(m_selectedWidow)]);
        if (before) InvalidateCard(view, KartiXY[std::size_t(before)]);
        return;
    }
    if (!m_selectedWidow) return;
    // With a widow card selected, a click on a card of seat 1's hand swaps the two and clears the
    // selection.
    for (int k = 1; k <= kHandSize; ++k) {
        if (!Inside(m_handRects[std::size_t(k)], p)) continue;
        const int w = m_selectedWidow;
        Swap(w, k);
        m_selectedWidow = 0;
        InvalidateCard(view, KartiXY[std::size_t(w)]);
        InvalidateCard(view, ClickXY[std::size_t(k)]);
        return;
    }
}

void Blato::OnMouseMove(CWnd* view, int x, int y) {
    if (!Local || Faza != kPhaseExchange || KoiRazdava != 1 || !m_exchanging) return;
    // The button shows 2 while held over START, 1 while hovered and 0 otherwise.
    const int state = InStart({x, y}) ? (m_buttonDown ? 2 : 1) : 0;
    if (state == m_startState) return;
    m_startState = state;
    InvalidateStart(view);
}

void Blato::OnLButtonUp(CWnd* view, int x, int y) {
    m_buttonDown = 0;
    // START answers only while the exchange waits for it.
    if (!Local || Faza != kPhaseExchange || KoiRazdava != 1 || !m_exchanging) return;
    const bool over = InStart({x, y});
    const int state = over ? 1 : 0;
    if (state != m_startState) {
        m_startState = state;
        InvalidateStart(view);
    }
    // Play starts only when the button is released over START.
    if (over) StartPlay(view);
}

void Blato::StartPlay(CWnd* view) {
    Faza = kPhasePlay;
    m_exchanging = 0;
    m_selectedWidow = 0;
    // SortCards(2) sorts the hand after the exchange, and timer 3 then drives the play.
    SortCards(2);
    {
        CClientDC dc(view);
        Draw(&dc);
    }
    RestartTimer(view, 3);
    InvalidateStart(view);
    const CRect widow(ClickXY[kWidowFirst].x, ClickXY[kWidowFirst].y, ClickXY[kWidowLast].x + CardWidth,
                      ClickXY[kWidowLast].y + CardHeight);
    view->InvalidateRect(&widow, TRUE);
}

// The code and its picture are swapped together so that each slot keeps its own face.
void Blato::Swap(int a, int b) {
    std::swap(Karti[std::size_t(a)], Karti[std::size_t(b)]);
    std::swap(KartiBmp[std::size_t(a)], KartiBmp[std::size_t(b)]);
}

// --- Rules of play

bool Blato::IsLegal(int seat, int card) const {
    if (seat < 1 || seat > 3 || card == 0) return false;
    // The leader, or any seat before a card is led, may play anything.
    if (KoiPuskaParvi == seat || ParviPuska == 0) return true;
    const int led = ParviPuska;
    auto holds = [&](auto pred) {
        for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
            if (Karti[std::size_t(j)] != 0 && pred(Karti[std::size_t(j)])) return true;
        return false;
    };
    // On a trump lead a seat holding a trump must play one.
    if (IsTrump(led)) return IsTrump(card) || !holds([](int c) { return IsTrump(c); });
    const int s = PlainSuit(led);
    if (!s) return true;
    // On a plain lead a seat must follow suit if it can. A void seat may play any card and need
    // not trump.
    return InSuit(card, s) || !holds([s](int c) { return InSuit(c, s); });
}

bool Blato::CanPlayCard(int slot) const {
    // Seat 1 may play only in the play phase, on its turn, with no flight, no arrow and no card of
    // its own on the table.
    if (Faza < kPhasePlay || MoveFlag || KoiENaRed != 1 || StrelkaKam != 0 || MasaKarta[1] != 0) return false;
    if (slot < 1 || slot > kHandSize - BrVziatki) return false;
    const int card = Karti[std::size_t(slot)];
    return card != 0 && IsLegal(1, card);
}

int Blato::TrickPlace(int seat) const {
    // Gives 0 for the leader, 1 for the second and 2 for the third seat. For example, leader 3 and
    // seat 1 give (1 - 3 + 3) % 3 = 1.
    return (seat - KoiPuskaParvi + 3) % 3;
}

bool Blato::TrickComplete() const {
    return MasaKarta[1] != 0 && MasaKarta[2] != 0 && MasaKarta[3] != 0;
}

void Blato::RecordVoid(int seat, int card) {
    // The leader's card shows nothing about voids.
    if (seat == KoiPuskaParvi) return;
    // A non-trump card on a trump lead marks the seat void in trumps, in a suit contract only.
    if (IsTrump(ParviPuska)) {
        if (card < 1000 && Naddavane >= kClubs && Naddavane <= kSpades)
            Niama[std::size_t(seat)][std::size_t(Naddavane)] = 1;
        return;
    }
    const int s = PlainSuit(ParviPuska);
    // An off-suit card on a plain lead marks the seat void in the led suit.
    if (s && !InSuit(card, s)) Niama[std::size_t(seat)][std::size_t(s)] = 1;
}

void Blato::PlayCard(CWnd* view, int seat, int slot) {
    // An out-of-range seat, a slot outside its hand, an empty slot, or a seat that already played
    // is only traced.
    if (seat < 1 || seat > 3 || slot < HandFirst(seat) || slot >= HandFirst(seat) + kHandSize ||
        Karti[std::size_t(slot)] == 0 || MasaKarta[std::size_t(seat)] != 0) {
        TRACE("\n PlayCard: seat %d has no card in slot %d", seat, slot);
        return;
    }
    const int card = Karti[std::size_t(slot)];
    RecordVoid(seat, card);
    MasaKarta[std::size_t(seat)] = card;
    // The trick place decides whether the card is stored as the first, second or third card of the
    // trick.
    switch (TrickPlace(seat)) {
    case 0:
        ParviPuska = card;
        break;
    case 1:
        VtoriPuska = card;
        break;
    default:
        TretiPuska = card;
        break;
    }
    const auto table = std::size_t(TableSlot(seat));
    // The table slot takes the hand slot's position and picture before RemoveFromHand empties that
    // slot, and then flies to its own place.
    KartiXY[table] = KartiXY[std::size_t(slot)];
    KartiBmp[table] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[table], ClickXY[table], int(table));
    // The turn does not pass once the trick is full, and OnTimer1 scores it then.
    if (!TrickComplete()) KoiENaRed = NextSeat(seat);
    RestartTimer(view, 3);
    RemoveFromHand(slot);
    if (seat == 1) {
        for (int k = 1; k <= kHandSize - BrVziatki; ++k)
            InvalidateCard(view, KartiXY[std::size_t(k)]);
        // The card under the mouse has changed: the view chooses the cursor anew.
        view->OnSetCursor(view, 0, 0);
    }
}

int Blato::Strelka() {
    // The trick count rises before the winner is known.
    ++BrVziatki;
    const int table[4] = {0, MasaKarta[1], MasaKarta[2], MasaKarta[3]};
    // When any card is a trump, the highest code among the three wins.
    if (IsTrump(table[1]) || IsTrump(table[2]) || IsTrump(table[3])) {
        int winner = 1;
        for (int seat = 2; seat <= 3; ++seat)
            if (table[seat] > table[winner]) winner = seat;
        return winner;
    }
    const int s = PlainSuit(ParviPuska);
    if (!s) {
        TRACE("\n ERROR STRELKA");
        return 1;
    }
    // Otherwise the highest card of the led suit wins, scanning down from the ace. Off-suit cards
    // never win.
    for (int value = 100 * s + 14; value >= 100 * s + 2; --value)
        for (int seat = 1; seat <= 3; ++seat)
            if (table[seat] == value) return seat;
    return 1;
}

void Blato::InitVziatka() {
    // The winner leads and is first to play, and the table and the three trick cards are cleared.
    KoiPuskaParvi = StrelkaKam;
    KoiENaRed = KoiPuskaParvi;
    StrelkaKam = 0;
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = 0;
}
