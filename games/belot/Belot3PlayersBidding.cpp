// Belot3Players: the bidding, one bid per tick of the bidding timer; the player bids in the
// bidding dialog, a computer seat by the value of its hand for each contract. The computer
// seats only pass or name a contract.
#include "Belot3Players.h"

#include "CardTable.h"

#include <array>

namespace {
// Contract values, indexed by ContractCode 1..6.
using Values = std::array<int, 7>;

constexpr int kNine = 3, kTen = 4, kJack = 5, kQueen = 6, kKing = 7, kAce = 8;

// The value a contract needs to be bid.
constexpr Values kThreshold = {0, 150, 160, 170, 180, 190, 200};

// The value of a card for a suit contract: its worth as a trump, or as a side card.
int SuitValue(int suit, int face, int contract) {
    if (suit == contract) switch (face) {
        case kJack:
            return 100;
        case kNine:
            return 80;
        case kAce:
            return 70;
        case kTen:
            return 60;
        case kKing:
            return 30;
        case kQueen:
            return 20;
        default:
            return 0;
        }
    return face == kAce ? 60 : face == kTen ? 40 : 0;
}
int NoTrumpsValue(int face) {
    return face == kAce ? 90 : face == kTen ? 60 : face == kKing ? 20 : 0;
}
int AllTrumpsValue(int face) {
    return face == kJack ? 90 : face == kNine ? 60 : face == kAce ? 20 : 0;
}
} // namespace

void Belot3Players::EraseBubble(CWnd* view, int seat) {
    if (seat < 2 || seat > 3) return;
    InvalidateRect(view, BalonXY[std::size_t(seat)], 150, 50, true);
}

void Belot3Players::OnTimer2(CWnd* view) {
    if (!Local || Faza != kPhaseBidding || FirstDealing || SecondDealing || MoveFlag) return;
    if (BrPas == 3) {
        // All three passed: the cards are thrown in and dealt again by the next first seat.
        EraseBubble(view, KoiObiaviava == 1 ? 3 : 2);
        InvalidateDealerMark(view);
        InitGame3();
        for (int first : {1, 9, 17})
            for (int slot = first; slot < first + 5; ++slot)
                InvalidateCard(view, ClickXY[std::size_t(slot)]);
        CardTable::InvalidateDeck(*this, view, ClickXY[0]);
        return;
    }
    if (BrPas == 2 && Naddavane > 0) {
        // The contract stands: the last three cards of each hand follow.
        EraseBubble(view, KoiObiaviava == 1 ? 3 : 2);
        Faza = kPhaseSecondDeal;
        SecondDealing = 1;
        return;
    }
    if (KoiObiaviava == 2 || KoiObiaviava == 3) {
        if (KoiObiaviava == 3) EraseBubble(view, 2);
        ObiaviavaneComputer(view, KoiObiaviava);
        return;
    }
    if (KoiObiaviava != 1) return; // the dialog is open

    KoiObiaviava = 0;
    m_dlgNaddavane.m_highest = Naddavane;
    const bool computersContract =
        Naddavane > 0 && (Obiavil[2][std::size_t(Naddavane)] == 1 || Obiavil[3][std::size_t(Naddavane)] == 1);
    m_dlgNaddavane.m_doubleAllowed = Kontra == 0 && Rekontra == 0 && computersContract;
    m_dlgNaddavane.m_redoubleAllowed = (Kontra == 2 || Kontra == 3) && Rekontra == 0;
    if (m_dlgNaddavane.m_redoubleAllowed) m_dlgNaddavane.m_doubleAllowed = false;
    m_dlgNaddavane.DoModal();
    EraseBubble(view, 3); // the player decided seeing the last bid
    const int choice = m_dlgNaddavane.m_choice;
    const CString by = " " + LanguageText("declared by") + " " + LanguageText(Name[1]);
    if (choice >= 0 && choice <= 5) {
        const int contract = choice + 1;
        Obiavil[1][std::size_t(contract)] = 1;
        Naddavane = contract;
        SetTitleBar(LanguageText("A game of") + " " + LanguageText(GetBidName(Naddavane)) + by, Title2);
        Kontra = Rekontra = 0;
        BrPas = 0;
    } else if (choice == 6 || choice == 7) {
        if (choice == 6) {
            Kontra = 1;
        } else {
            Rekontra = 1;
            Kontra = 0;
            BrPas = 0;
        }
        SetTitleBar(LanguageText("A game of") + " " + LanguageText(GetBidName(Naddavane)) + " " +
                        LanguageText("with") + " " + LanguageText(GetBidName(choice + 1)) + " " +
                        LanguageText("declared by") + " " + Name[1],
                    Title2);
    } else {
        ++BrPas; // a pass, or the dialog closed without a choice
    }
    KoiObiaviava = 2;
    RestartTimer(view, 2, 2, 14);
}

void Belot3Players::ObiaviavaneComputer(CWnd* view, int seat) {
    const int bid = Anonsi(seat);
    {
        CClientDC dc(view);
        DrawBubble(&dc, seat, bid, 0);
    }
    KoiObiaviava = seat % 3 + 1;
    if (Zvuk == 1) Sound.Play(bid + 2, "center", Stereo, Glas[std::size_t(seat)]);
}

int Belot3Players::Anonsi(int seat) {
    if (seat < 2 || seat > 3) return 0;
    // The five cards held and the first of the three still to come.
    Values value{};
    for (int slot = 8 * seat - 7; slot <= 8 * seat - 2; ++slot) {
        const int card = Karti[std::size_t(slot)];
        const int suit = SuitOf(card), face = FaceOf(card);
        if (!suit) continue;
        for (int c = kClubs; c <= kSpades; ++c)
            if (Naddavane <= c) value[std::size_t(c)] += SuitValue(suit, face, c);
        if (Naddavane <= kNoTrumps) value[kNoTrumps] += NoTrumpsValue(face);
        value[kAllTrumps] += AllTrumpsValue(face);
    }

    // The last contract, in order, that passes its threshold, beats every lower contract's
    // value and stands above the contract bid so far.
    int bid = kPass;
    for (int c = kClubs; c <= kAllTrumps; ++c) {
        bool best = value[std::size_t(c)] > kThreshold[std::size_t(c)] && Naddavane < c;
        for (int lower = kClubs; lower < c && best; ++lower)
            best = value[std::size_t(c)] > value[std::size_t(lower)];
        if (best) bid = c;
    }

    if (bid == kPass) {
        ++BrPas;
        return bid;
    }
    SetTitleBar(LanguageText("A game of") + " " + GetBidName(bid) + " " + LanguageText("declared by") + " " +
                    LanguageText(Name[std::size_t(seat)]),
                Title2);
    Naddavane = bid;
    BrPas = 0;
    Obiavil[std::size_t(seat)][std::size_t(bid)] = 1;
    Kontra = Rekontra = 0; // a new contract ends any double
    return bid;
}
