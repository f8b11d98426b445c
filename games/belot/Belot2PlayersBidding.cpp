// Belot2Players: the bidding, one bid per tick of the bidding timer; the player bids in the
// bidding dialog, the computer by the value of its hand for each contract.
#include "Belot2Players.h"

#include "Settings.h"

#include <array>

namespace {
using Values = std::array<int, 7>;

// Face codes as FaceOf returns them; faces not named here add nothing to a hand's value.
constexpr int kNine = 3, kTen = 4, kJack = 5, kQueen = 6, kKing = 7, kAce = 8;

// Value a contract must exceed before the computer bids it, by contract code; index 0 is unused.
constexpr Values kThreshold = {0, 210, 215, 220, 225, 240, 230};
// Own value above which the computer doubles the player's contract, and redoubles a double.
constexpr Values kDoubleValue = {0, 230, 235, 240, 245, 265, 255};
constexpr Values kRedoubleValue = {0, 250, 255, 260, 265, 265, 255};
} // namespace

void Belot2Players::EraseComputerBubble(CWnd* view) {
    const POINT at = BalonXY[2];
    const CRect bubble(at.x, at.y, at.x + 150, at.y + 50);
    view->InvalidateRect(&bubble, TRUE);
}

void Belot2Players::OnTimer2(CWnd* view) {
    if (!Local || Faza != kPhaseBidding || FirstDealing || SecondDealing || MoveFlag) return;
    // Each bid resets BrPas, so two passes in a row throw the hand in, also when no contract was
    // ever bid.
    if (BrPas == 2) {
        // Both passed: the cards are thrown in and dealt again.
        if (KoiObiaviava == 1) EraseComputerBubble(view);
        InitGame2();
        for (int slot : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13}) {
            const POINT at = ClickXY[std::size_t(slot)];
            const CRect card(at.x, at.y, at.x + CardWidth, at.y + CardHeight);
            view->InvalidateRect(&card, FALSE);
        }
        return;
    }
    // One pass after a contract, double or redouble ends the bidding; one pass with no contract
    // yet lets it go on.
    if (BrPas == 1 && Naddavane > 0) {
        // The contract stands: the last three cards of each hand follow.
        if (KoiObiaviava == 1) EraseComputerBubble(view);
        Faza = kPhaseSecondDeal;
        SecondDealing = 1;
        return;
    }
    if (KoiObiaviava == 2) {
        ObiaviavaneComputer(view);
        return;
    }
    if (KoiObiaviava != 1) return; // the dialog is open

    // Cleared before DoModal because the modal loop still dispatches the view's timer messages;
    // ticks while the dialog is open then stop at the check above.
    KoiObiaviava = 0;
    m_dlgNaddavane.m_highest = Naddavane;
    const bool computersContract = Naddavane > 0 && Obiavil[2][std::size_t(Naddavane)] == 1;
    // The player may double only the computer's undoubled contract, and redouble only the
    // computer's double (Kontra 2).
    m_dlgNaddavane.m_doubleAllowed = Kontra == 0 && Rekontra == 0 && computersContract;
    m_dlgNaddavane.m_redoubleAllowed = Kontra == 2;
    m_dlgNaddavane.DoModal();
    EraseComputerBubble(view); // the player decided seeing it
    // -1 passes, 0 to 5 bid contracts 1 to 6, and 6 and 7 double and redouble, so choice + 1 is
    // also their bid code.
    const int choice = m_dlgNaddavane.m_choice;
    const CString by = " " + LanguageText("declared by") + " " + LanguageText(Name[1]);
    if (choice == -1) {
        ++BrPas;
    } else if (choice >= 0 && choice <= 5) {
        const int contract = choice + 1;
        Obiavil[1][std::size_t(contract)] = 1;
        Naddavane = contract;
        SetTitleBar(LanguageText("A game of") + " " + LanguageText(GetBidName(Naddavane)) + by, Title2);
        Rekontra = 0;
        Kontra = 0;
        BrPas = 0;
    } else if (choice == 6 || choice == 7) {
        if (choice == 6) {
            Kontra = 1;
        } else {
            // Kontra and Rekontra hold the seat that doubled or redoubled; a redouble replaces the
            // double.
            Rekontra = 1;
            Kontra = 0;
            Obiavil[1][8] = 1;
        }
        SetTitleBar(LanguageText("A game of") + " " + LanguageText(GetBidName(Naddavane)) + " " +
                        LanguageText("with") + " " + LanguageText(GetBidName(choice + 1)) + by,
                    Title2);
    }
    // Every choice, even one that records nothing, hands the turn to the computer, which bids on a
    // later tick of the restarted timer 2.
    KoiObiaviava = 2;
    RestartTimer(view, 2, 2, 14);
}

void Belot2Players::ObiaviavaneComputer(CWnd* view) {
    const int bid = Anonsi();
    {
        CClientDC dc(view);
        DrawBubble(&dc, 2, bid, 0);
    }
    KoiObiaviava = 1;
    if (Zvuk == 1) Sound.Play(bid + 2, "center", Stereo, 0);
}

// The values must be adjusted before a contract is chosen, and a double or redouble may then
// replace that contract; 0 is a pass.
int Belot2Players::Anonsi() {
    Values value = HandValues();
    AddBiddingBonuses(value);
    ReactToPlayersBid(value);
    const int bid = DoubleOrRedouble(value, ChooseContract(value));
    RecordBid(bid);
    return bid;
}

Values Belot2Players::HandValues() const {
    Values value{};
    for (int slot = 9; slot <= 14; ++slot) {
        const int card = Karti[std::size_t(slot)];
        const int suit = SuitOf(card), face = FaceOf(card);
        if (!suit) continue;
        for (int c = 1; c <= 4; ++c) {
            // Suit contracts below the standing one stay at 0; the standing one is still valued,
            // as DoubleOrRedouble compares it.
            if (Naddavane > c) continue;
            int& v = value[std::size_t(c)];
            if (suit == c) {
                // Example: a Jack and Nine of suit c and an off-suit Ace give contract c 120 + 80
                // + 60 = 260.
                v += face == kJack    ? 120
                     : face == kNine  ? 80
                     : face == kAce   ? 70
                     : face == kTen   ? 50
                     : face == kKing  ? 40
                     : face == kQueen ? 30
                                      : 0;
            } else {
                v += face == kAce ? 60 : face == kTen ? 30 : 0;
            }
        }
        // No trumps counts only while it can still be bid or stands; all trumps always counts.
        if (Naddavane <= kNoTrumps)
            value[5] += face == kAce ? 90 : face == kTen ? 60 : face == kKing ? 20 : 0;
        value[6] += face == kJack ? 90 : face == kNine ? 60 : face == kAce ? 20 : 0;
    }
    return value;
}

void Belot2Players::AddBiddingBonuses(Values& value) {
    const int r1 = GamePoints[1], r2 = GamePoints[2];
    // The announcement bonus is left out when GamePoints[1] is at least 145 and leads
    // GamePoints[2] by 12 or more, e.g. 150 to 130.
    if (!(r1 >= 145 && r1 - r2 >= 12)) {
        const Values bonus = BiddingBonus(DetectAnnouncements(false, 2));
        for (std::size_t c = 1; c <= 6; ++c)
            value[c] += bonus[c];
    }
    if (KoiPuskaParvi == 2) {
        for (std::size_t c = 1; c <= 4; ++c)
            value[c] += 20;
        value[5] += 40;
        value[6] += 40;
    }
}

void Belot2Players::ReactToPlayersBid(Values& value) const {
    for (int c = 1; c <= 4; ++c) {
        if (Obiavil[1][std::size_t(c)] != 1 || Naddavane != c) continue;
        value[6] -= 20;
        const int own = value[std::size_t(c)];
        // Own value under 80 in the player's trump raises each higher contract up to no trumps by
        // 20; over 120 lowers them by 20.
        const int shift = own < 80 ? 20 : own > 120 ? -20 : 0;
        for (int d = c + 1; d <= 5; ++d)
            value[std::size_t(d)] += shift;
    }
    if (Obiavil[1][kNoTrumps] == 1 && Naddavane == kNoTrumps) {
        if (value[5] < 100)
            value[6] += 30;
        else if (value[5] > 150)
            value[6] -= 30;
    }
}

int Belot2Players::ChooseContract(const Values& value) const {
    int bid = 0;
    for (int c = 1; c <= 6; ++c) {
        // A later qualifying contract overrides an earlier one, so the highest contract above its
        // threshold, the standing contract and all lower values wins; none gives 0.
        bool best = value[std::size_t(c)] > kThreshold[std::size_t(c)] && Naddavane < c;
        for (int lower = 1; lower < c && best; ++lower)
            best = value[std::size_t(c)] > value[std::size_t(lower)];
        if (best) bid = c;
    }
    return bid;
}

int Belot2Players::DoubleOrRedouble(const Values& value, int bid) const {
    const int n = Naddavane;
    if (n < kClubs || n > kAllTrumps) return bid;
    const int r1 = GamePoints[1], r2 = GamePoints[2];
    const bool suit = IsSuitContract(n);
    // The player's undoubled contract is doubled when the own value there beats kDoubleValue, or
    // when the GamePoints test holds after a pass.
    if (Kontra == 0 && Rekontra == 0 && Obiavil[1][std::size_t(n)] == 1) {
        const bool score = suit             ? r1 > 140 && r2 < 135
                           : n == kNoTrumps ? r1 > 137 && r2 < 125
                                            : r1 > 135 && r2 < 121;
        if ((score && BrPas > 0) || value[std::size_t(n)] > kDoubleValue[std::size_t(n)]) return 7;
    } else if (Kontra == 1) {
        const bool score = suit             ? r1 > 118 && r2 < 118
                           : n == kNoTrumps ? r1 > 98 && r2 < 98
                                            : r1 > 94 && r2 < 94;
        if ((score && BrPas > 0) || value[std::size_t(n)] > kRedoubleValue[std::size_t(n)]) return 8;
    }
    return bid;
}

// Kontra or Rekontra gets seat 2, the doubler's seat that ScoreDoubled reads on a drawn deal; a
// bid outside 1 to 8 is a pass.
void Belot2Players::RecordBid(int bid) {
    const CString by = " " + LanguageText("declared by") + " " + LanguageText(Name[2]);
    if (bid >= 1 && bid <= 6) {
        Kontra = 0;
        Rekontra = 0;
        SetTitleBar(LanguageText("A game of") + " " + GetBidName(bid) + by, Title2);
        Naddavane = bid;
        BrPas = 0;
        Obiavil[2][std::size_t(bid)] = 1;
    } else if (bid == 7 || bid == 8) {
        if (bid == 7) {
            Kontra = 2;
        } else {
            Kontra = 0;
            Rekontra = 2;
        }
        SetTitleBar(LanguageText("A game of") + " " + GetBidName(Naddavane) + " " + LanguageText("with") +
                        " " + GetBidName(bid) + by,
                    Title2);
        BrPas = 0;
    } else {
        ++BrPas;
    }
}
