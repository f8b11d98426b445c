// Santase: the deal as a state machine on the view's timers, the local player's clicks, the
// rules of play (legality, marriages, the nine exchange, closing, the trick and the draws
// from the talon) and the one play path.
#include "Santase.h"

#include "CardTable.h"
#include "Settings.h"
#include "Trace.h"

#include <algorithm>

namespace {
CRect Rect(POINT at, int width, int height) {
    return CRect(at.x, at.y, at.x + width, at.y + height);
}
} // namespace

// Invalidates each of the player's slots at its resting place (ClickXY), not where a card may be
// flying.
void Santase::InvalidateHand(CWnd* view, int player) {
    for (int j = HandFirst(player); j <= HandLast(player); ++j)
        InvalidateCard(view, ClickXY[std::size_t(j)]);
}

void Santase::InvalidateStatus(CWnd* view, int length) {
    // The area is 9 pixels per character plus 18 wide: a length of 5 invalidates 63 pixels across,
    // from 3 above the bubble's top to 30 below it.
    const CRect area(m_statusX, m_statusY - 3, m_statusX + 9 * length + 18, m_statusY + 30);
    view->InvalidateRect(&area, FALSE);
}

void Santase::InvalidateMarriages(CWnd* view) {
    for (int p = 1; p <= 2; ++p) {
        const CRect label = Rect(m_marriageXY[std::size_t(p)], 190, 25);
        view->InvalidateRect(&label, TRUE);
    }
}

// True when no card flies, no talon draw and no nine exchange is under way; exchanges, closings
// and card play wait on it.
bool Santase::TrumpCardIdle() const {
    return !MoveFlag && m_talonDraw == 0 && m_exchangeState == 0;
}

// Only the leader's points are checked: after a trick the winner leads (InitVziatka), and a
// marriage is declared by the leader. 66 or more, or empty hands, ends the deal; the clamp keeps
// the index valid when nobody leads.
bool Santase::DealFinished() const {
    const int leader = std::clamp(KoiPuskaParvi, 1, 2);
    return DealPoints[std::size_t(leader)] > 65 || m_cardsInHand <= 0;
}

// --- The timers

void Santase::OnTimer1(CWnd* view) {
    // Called first so the host can begin the next deal; every later step stops once the deal is
    // over.
    StartNextDeal(view);
    if (m_dealOver) return;
    ExchangeStep(view);
    DrawStep(view);
    // Both cards are down and the last flight has landed: the trick is scored once, the marriage
    // label cleared, the arrow shown, and timer 4 will clear the table.
    if (StrelkaKam == 0 && !MoveFlag && MasaKarta[1] != 0 && MasaKarta[2] != 0) {
        if (m_marriageBy) {
            m_marriageBy = m_marriageKind = 0;
            InvalidateMarriages(view);
        }
        const int winner = Strelka();
        StrelkaKam = winner;
        InvalidateDealPoints(view);
        // Strelka has already counted this trick, so the index is the new trick number, kept
        // within 0..12.
        KoiVzema[std::size_t(std::clamp(BrVziatki, 0, 12))] = winner;
        BezVziatka[std::size_t(winner)] = 0;
        const POINT arrow = StrelkaXY[std::size_t(winner)];
        const CRect square(arrow.x - 2, arrow.y - 2, arrow.x + 34, arrow.y + 34);
        view->InvalidateRect(&square, FALSE);
        RestartTimer(view, 4);
    }
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    // While dealing, each tick with no card in flight sends the next card to its slot; when that
    // clears Razdavane, the trump card is repainted.
    if (Razdavane && !MoveFlag && Faza < kPhaseOpen) {
        const int slot = KartaZaRazdavane();
        StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
        if (!Razdavane) InvalidateCard(view, ClickXY[kTrumpSlot]); // the trump card shows
    }
    // The local game and the host open play as soon as the deal is done; the guest waits for
    // kPhaseLastCard.
    const bool ready = Local || IsServer ? Faza < kPhaseOpen : Faza == kPhaseLastCard;
    if (!Razdavane && !MoveFlag && ready) {
        Faza = kPhaseOpen;
        SortCards(0);
        CClientDC dc(view);
        Draw(&dc);
        RestartTimer(view, 3);
    }
}

void Santase::ExchangeStep(CWnd* view) {
    if (MoveFlag || Faza != kPhaseOpen) return;
    // An exchange takes two ticks: state 1 or 2 (the player) after the nine's flight, then 10 or
    // 20 after the old trump card's flight, then 0.
    if (m_exchangeState == 1 || m_exchangeState == 2) {
        // The nine has reached the trump place: it becomes the trump card, and the former
        // trump card flies into the hand's last slot.
        const int player = m_exchangeState;
        const int slot = std::clamp(m_exchangeSlot, HandFirst(player), HandLast(player));
        // The nine's bitmap is kept before its slot is removed from the hand, since it becomes the
        // trump card's picture.
        CBitmap* nine = KartiBmp[std::size_t(slot)];
        KartiXY[std::size_t(slot)] = ClickXY[std::size_t(slot)];
        RemoveFromHand(slot);
        const auto last = std::size_t(HandLast(player));
        Karti[last] = Karti[kTrumpSlot];
        KartiBmp[last] = KartiBmp[kTrumpSlot];
        KartiXY[last] = ClickXY[kTrumpSlot];
        // 101 is the code StartExchange searched for as the trump nine.
        Karti[kTrumpSlot] = 101;
        KartiBmp[kTrumpSlot] = nine;
        StartCardMove(KartiXY[last], ClickXY[last], int(last));
        InvalidateHand(view, player);
        m_exchangeState = 10 * player;
    } else if (m_exchangeState == 10 || m_exchangeState == 20) {
        const int player = m_exchangeState / 10;
        SortCards(10 + player);
        InvalidateHand(view, player);
        m_exchangeState = 0;
        m_exchangeSlot = 0;
    }
}

// Stage two of a draw: InitVziatka gave the winner its card and set m_talonDraw to the winner;
// here the other player draws, and stage 10 or 20 then sorts that hand. Nothing is drawn once
// seven tricks are taken.
void Santase::DrawStep(CWnd* view) {
    if (MoveFlag || BrVziatki >= 7) return;
    if ((m_talonDraw == 1 || m_talonDraw == 2) && Faza == kPhaseOpen) {
        // The winner has its card; the other player draws the next one, after the sixth
        // trick the trump card.
        const int winner = m_talonDraw;
        SortCards(10 + winner);
        InvalidateHand(view, winner);
        const auto last = std::size_t(HandLast(Other(winner)));
        m_talonDraw = 10 * winner;
        if (BrVziatki < 6) {
            Karti[last] = Karti[kTalonFirst];
            KartiBmp[last] = KartiBmp[kTalonFirst];
            KartiXY[last] = KartiXY[kTalonFirst];
            StartCardMove(KartiXY[last], ClickXY[last], int(last));
            SortCards(2);
        } else {
            // After the sixth trick the talon is empty: the loser takes the trump card and play
            // goes on under the closed rules.
            Karti[last] = Karti[kTrumpSlot];
            KartiBmp[last] = KartiBmp[kTrumpSlot];
            KartiXY[last] = KartiXY[kTrumpSlot];
            StartCardMove(KartiXY[last], ClickXY[last], int(last));
            Karti[kTrumpSlot] = 0;
            Faza = kPhaseClosed;
            // The deck and the trump card beside it.
            CRect area = CardTable::DeckArea(*this, ClickXY[0]);
            area.right = ClickXY[kTrumpSlot].x + CardWidth;
            view->InvalidateRect(&area, TRUE);
        }
    } else if (m_talonDraw == 10 || m_talonDraw == 20) {
        const int other = Other(m_talonDraw / 10);
        SortCards(10 + other);
        InvalidateHand(view, other);
        m_talonDraw = 0;
    }
}

void Santase::OnTimer3(CWnd* view) {
    // The score sheet opened from the menu waits for its own close before a deal can end.
    if (m_dealOver || m_dlgRezultat.IsModalRunning()) return;
    // A trick on the table is ended by timer 4, which also makes its winner the leader.
    if (StrelkaKam == 0 && DealFinished()) {
        EndDeal(view);
        return;
    }
    // Nothing moves while a trick is shown, an animation runs, or before play opens.
    if (Faza < kPhaseOpen || StrelkaKam != 0 || m_cardsInHand <= 0 || !TrumpCardIdle()) return;
    if (KoiENaRed == 2 && MasaKarta[2] == 0) {
        const bool leads = KoiPuskaParvi == 2;
        // The computer plays seat 2 locally or on a host with no remote player; it exchanges when
        // it may, and otherwise plays a card.
        if (Local || (IsServer && !OnlineIgrach[2])) {
            if (MayExchange(2)) {
                StartExchange(view, 2);
                return;
            }
            PuskaneNaKarttaComputer(view, 2);
            return;
        }
        // The other program's moves, one a tick, exchange before closing.
        if (m_exchangeReceived && leads && MayExchange(2)) {
            m_exchangeReceived = 0;
            StartExchange(view, 2);
        } else if (m_closeReceived && leads && MayClose(2)) {
            m_closeReceived = 0;
            CloseTalon(view, 2);
        } else {
            PlayReceivedCard(view);
        }
        return;
    }
    // Player 1's card is played for it only when AutomaticRelease is set.
    if (KoiENaRed == 1 && MasaKarta[1] == 0 && AutomaticRelease) AvtomatichnoPuskane(view);
}

void Santase::OnTimer4(CWnd* view) {
    if (m_dealOver || StrelkaKam <= 0) return;
    if (m_dlgRezultat.IsModalRunning()) return; // the score sheet from the menu is open
    // InitVziatka makes the winner the leader and starts the draws before timer 3 takes the turns
    // again.
    InitVziatka();
    RestartTimer(view, 3);
    for (int p = 1; p <= 2; ++p) {
        const POINT arrow = StrelkaXY[std::size_t(p)];
        const CRect square(arrow.x - 2, arrow.y - 2, arrow.x + 34, arrow.y + 34);
        view->InvalidateRect(&square, FALSE);
        InvalidateCard(view, KartiXY[std::size_t(TableSlot(p))]);
    }
    // The deal's end is checked after the winner leads, so a 66 reached on this trick is seen.
    if (DealFinished()) EndDeal(view);
}

void Santase::OnTimer7(CWnd* view) {
    // The clock stops at 0; only its small area is repainted.
    if (Vreme > 0) --Vreme;
    const CRect area(700, 480, 720, 500);
    view->InvalidateRect(&area, FALSE);
}

void Santase::EndDeal(CWnd* view) {
    // Set first, so the timers and the mouse ignore the table while DealEnd runs.
    m_dealOver = 1;
    const CRect table(0, 0, 700, 550);
    view->InvalidateRect(&table, TRUE);
    DealEnd(view);
    if (Ended()) return;
    // The guest tells the host that it has scored the deal; moves left over are void.
    if (Online && !IsServer) {
        if (CheckMessage()) ClearMessages();
        SendOnline("R");
    }
}

// --- The mouse

void Santase::OnLButtonDown(CWnd* view, int x, int y) {
    if (m_dealOver || StrelkaKam != 0) return;
    const POINT p{x, y};
    // A click on the trump card exchanges when that is allowed, otherwise closes; CanPlayCard has
    // already checked that one of them is allowed.
    if (Faza == kPhaseOpen && InsideCard(kTrumpSlot, p)) {
        if (!CanPlayCard(kTrumpSlot)) return;
        if (MayExchange(1))
            StartExchange(view, 1);
        else
            CloseTalon(view, 1);
        return;
    }
    // The first filled slot under the point takes the click, even when its card may not be played,
    // so one click plays at most one card.
    for (int slot = 1; slot <= kHandSize; ++slot) {
        if (!InsideCard(slot, p) || Karti[std::size_t(slot)] == 0) continue;
        if (CanPlayCard(slot)) PuskaneNaKartta(view, slot);
        return;
    }
}

// --- Rules of play

bool Santase::IsLegal(int player, int card) const {
    if (player < 1 || player > 2 || card == 0) return false;
    // Any card may be played while the talon is open, by the leader, or before a card is led.
    // Afterwards trump must follow trump, and another suit must be followed when held; with none,
    // any card is legal. With 23 led, a hand holding 21 must play a card whose code divides to 2.
    if (Faza == kPhaseOpen || KoiPuskaParvi == player || ParviPuska == 0) return true;
    auto holds = [&](auto pred) {
        for (int j = HandFirst(player); j <= HandLast(player); ++j)
            if (Karti[std::size_t(j)] != 0 && pred(Karti[std::size_t(j)])) return true;
        return false;
    };
    const int led = ParviPuska;
    if (IsTrump(led)) return IsTrump(card) || !holds([](int c) { return IsTrump(c); });
    const int s = led / 10;
    auto inSuit = [s](int c) { return !IsTrump(c) && c / 10 == s; };
    return inSuit(card) || !holds(inSuit);
}

bool Santase::CanPlayCard(int slot) const {
    if (m_dealOver || Faza < kPhaseOpen || StrelkaKam != 0 || !TrumpCardIdle()) return false;
    // The trump slot stands for the exchange or the closing, not for playing a card.
    if (slot == kTrumpSlot) return MayExchange(1) || MayClose(1);
    // A hand card needs player 1 on turn with no card of its own on the table, and a deal that has
    // not ended.
    if (KoiENaRed != 1 || MasaKarta[1] != 0 || DealFinished()) return false;
    if (slot < 1 || slot > std::min(m_cardsInHand, kHandSize)) return false;
    const int card = Karti[std::size_t(slot)];
    return card != 0 && IsLegal(1, card);
}

// No move follows a side's 66: neither exchanging nor closing.
bool Santase::MayExchange(int player) const {
    // Only the leader with no card down may exchange, and only from the first to the fourth trick.
    return !DealFinished() && Faza == kPhaseOpen && KoiPuskaParvi == player &&
           MasaKarta[std::size_t(player)] == 0 && BrVziatki >= 1 && BrVziatki <= 4 && HoldsTrumpNine(player);
}

bool Santase::MayClose(int player) const {
    // Online the closing must reach the other program before the leader's card, so that
    // both close from the same trick: the leader closes before playing to it.
    if (Online && MasaKarta[std::size_t(player)] != 0) return false;
    // Holding the nine, a click on the trump card exchanges instead, so closing needs the nine
    // gone.
    return !DealFinished() && Faza == kPhaseOpen && KoiPuskaParvi == player && BrVziatki >= 1 &&
           BrVziatki <= 4 && !HoldsTrumpNine(player);
}

void Santase::PlayCard(CWnd* view, int player, int slot) {
    // The slot must be among the player's m_cardsInHand slots and hold a card, and the player must
    // not have played to this trick yet.
    if (player < 1 || player > 2 || slot < HandFirst(player) || slot >= HandFirst(player) + m_cardsInHand ||
        Karti[std::size_t(slot)] == 0 || MasaKarta[std::size_t(player)] != 0) {
        TRACE("\n PlayCard: player %d has no card in slot %d", player, slot);
        return;
    }
    const int card = Karti[std::size_t(slot)];
    // Online each side sends its own cards (the host also the computer's at seat 2) as the
    // position in the hand before the card leaves it.
    if (Online && (player == 1 || (IsServer && !OnlineIgrach[2])))
        SendOnline((IsServer ? "$k" : "$l") + IntToString(slot - HandFirst(player) + 1));
    RememberPlayedCard(slot);
    // A marriage is scored as its card is played: 40 for kind 2, otherwise 20.
    if (const int m = CheckMarriage(card, player)) {
        DealPoints[std::size_t(player)] += m == 2 ? 40 : 20;
        m_marriageBy = player;
        m_marriageKind = m;
        if (Zvuk == 1) Sound.Play(m == 2 ? 22 : 21, "center", Stereo, Glas[std::size_t(player)]);
        const CRect label = Rect(m_marriageXY[std::size_t(player)], 190, 25);
        view->InvalidateRect(&label, FALSE);
    }
    // The leader's card is kept as the led card, which IsLegal and Strelka read.
    if (KoiPuskaParvi == player)
        ParviPuska = card;
    else
        VtoriPuska = card;
    MasaKarta[std::size_t(player)] = card;
    const auto table = std::size_t(TableSlot(player));
    KartiXY[table] = KartiXY[std::size_t(slot)];
    KartiBmp[table] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[table], ClickXY[table], int(table));
    // The turn passes only when the other player has not yet played; a full trick is left for
    // timer 1 to score.
    if (MasaKarta[std::size_t(Other(player))] == 0) KoiENaRed = Other(player);
    RestartTimer(view, 3);
    RemoveFromHand(slot);
    InvalidateHand(view, player);
    InvalidateDealPoints(view);
    // Each card restarts the clock.
    Vreme = VremeStart;
    // The card under the mouse has changed: the view chooses the cursor anew.
    view->OnSetCursor(view, 0, 0);
}

void Santase::PuskaneNaKarttaComputer(CWnd* view, int player) {
    PlayCard(view, player, Intelect(player));
}

bool Santase::PlayReceivedCard(CWnd* view) {
    if (!CheckMessage()) return false;
    const CString move = ReadMessage();
    // A move is one digit, its 1-based position in player 2's hand: "3" plays slot 3 + kHandSize.
    const int n = move.GetLength() == 1 ? move[0] - '0' : 0;
    if (n < 1 || n > std::min(m_cardsInHand, kHandSize) || Karti[std::size_t(n + kHandSize)] == 0) {
        TRACE("\n PlayReceivedCard: no card at %d", n);
        return false;
    }
    PlayCard(view, 2, n + kHandSize);
    return true;
}

int Santase::CheckMarriage(int card, int player) const {
    // Only the leader declares, and not before the first trick is taken.
    if (KoiPuskaParvi != player || BrVziatki <= 0) return 0;
    // 103 and 104 make the 40; below 100 a card ending in 3 pairs with the one ending in 4 of its
    // suit, so 23 with 24 in hand gives a 20.
    if (card == 103) return HasCard(104, player) ? 2 : 0;
    if (card == 104) return HasCard(103, player) ? 2 : 0;
    if (card > 100 || card < 11) return 0;
    if (card % 10 == 3) return HasCard(card + 1, player) ? 1 : 0;
    if (card % 10 == 4) return HasCard(card - 1, player) ? 1 : 0;
    return 0;
}

void Santase::StartExchange(CWnd* view, int player) {
    // The exchange is sent before the nine's flight so the other program replays it; ExchangeStep
    // finishes it.
    if (!MayExchange(player) || !TrumpCardIdle()) return;
    if (Online && player == 1) SendOnline("$a");
    if (!m_statusText.IsEmpty()) {
        const int length = m_statusText.GetLength();
        m_statusText = "";
        InvalidateStatus(view, length);
    }
    m_exchangeSlot = PuskCard(101, player);
    m_exchangeState = player;
    StartCardMove(KartiXY[std::size_t(m_exchangeSlot)], ClickXY[kTrumpSlot], m_exchangeSlot);
}

void Santase::CloseTalon(CWnd* view, int player) {
    // Closing turns the trump card face down, makes each later trick cost a card (Strelka) and
    // keeps the deck's back painted.
    if (!MayClose(player) || !TrumpCardIdle()) return;
    if (Online && player == 1) SendOnline("$d");
    Faza = kPhaseClosed;
    m_closer = player;
    const int length = m_statusText.GetLength();
    m_statusText = "";
    InvalidateStatus(view, length);
    KartiBmp[kTrumpSlot] = &BmpGrab;
    InvalidateCard(view, ClickXY[kTrumpSlot]);
}

int Santase::Strelka() {
    // The trick count rises first, so the twelfth trick gets the 10 extra points.
    ++BrVziatki;
    // Hands shrink only once the talon is closed or spent; before that the draws refill them.
    if (Faza == kPhaseClosed || m_closer) --m_cardsInHand;
    const int c1 = MasaKarta[1], c2 = MasaKarta[2];
    int points = CardPoints(c1) + CardPoints(c2);
    if (BrVziatki == 12) points += 10;
    int winner = 0;
    // When a trump is on the table the higher code takes the trick.
    if (IsTrump(c1) || IsTrump(c2)) {
        winner = c1 > c2 ? 1 : 2;
    } else {
        const int s = ParviPuska / 10;
        // Otherwise the led suit is scanned from its top code down, so the highest card of that
        // suit wins: with 23 led and 25 played, 25 wins.
        for (int value = s * 10 + 6; value >= s * 10 + 1 && !winner; --value) {
            if (c1 == value)
                winner = 1;
            else if (c2 == value)
                winner = 2;
        }
    }
    if (!winner) {
        TRACE("\n Strelka: no led suit");
        return 1;
    }
    DealPoints[std::size_t(winner)] += points;
    return winner;
}

void Santase::InitVziatka() {
    // The trick's winner leads the next one and is on turn.
    KoiPuskaParvi = std::clamp(StrelkaKam, 1, 2);
    KoiENaRed = KoiPuskaParvi;
    // With the talon open the winner draws the top card at once; DrawStep gives the other player
    // its card on a later tick.
    if (Faza == kPhaseOpen) {
        // The winner draws first, into the slot its card left.
        const int winner = KoiPuskaParvi;
        const auto last = std::size_t(HandLast(winner));
        Karti[last] = Karti[kTalonFirst];
        KartiBmp[last] = KartiBmp[kTalonFirst];
        KartiXY[last] = KartiXY[kTalonFirst];
        m_talonDraw = winner;
        StartCardMove(KartiXY[last], ClickXY[last], int(last));
        if (BrVziatki < 6) SortCards(2);
    }
    StrelkaKam = 0;
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = 0;
}

void Santase::AvtomatichnoPuskane(CWnd* view) {
    // Only under the closed rules: the last card is played alone, and when player 2 has led, the
    // one card player 1 holds of the suit to follow (the trump suit for a trump) is played for it.
    if (Faza != kPhaseClosed) return;
    if (m_cardsInHand == 1) {
        if (CanPlayCard(1)) PuskaneNaKartta(view, 1);
        return;
    }
    if (KoiPuskaParvi != 2 || ParviPuska == 0) return;
    const int suit = IsTrump(ParviPuska) ? Naddavane : ParviPuska / 10;
    if (CountSuit(suit, 1) != 1) return;
    const int slot = PuskCard(CheckNGCard(1, suit), 1);
    if (CanPlayCard(slot)) PuskaneNaKartta(view, slot);
}

void Santase::RememberPlayedCard(int slot) {
    if (slot < 1 || slot > kTrumpSlot) return;
    int card = Karti[std::size_t(slot)];
    // Trumps are stored under their suit number: with Naddavane 3, card 104 is kept as 34.
    if (IsTrump(card)) card = Naddavane * 10 + card % 10;
    // The card goes into the first free of 24 entries; a full list records nothing.
    for (int n = 1; n <= 24; ++n)
        if (IzigraniKarti[std::size_t(n)] == 0) {
            IzigraniKarti[std::size_t(n)] = card;
            return;
        }
}
