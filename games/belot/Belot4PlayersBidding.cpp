// Belot4Players: the auction round the table, one bid per tick of the bidding timer. The
// local player bids in the bidding dialog, the computer seats by the values of their hands.
#include "Belot4Players.h"

#include "Settings.h"

#include <algorithm>

void Belot4Players::OnTimer2(CWnd* view) {
    if ((!Local && !Online) || MoveFlag || Faza != kPhaseBidding || FirstDealing || SecondDealing) return;
    // The seat that bid last, whose bubble goes at either end of the auction.
    const int last = KoiObiaviava == 1 ? 4 : KoiObiaviava == 3 ? 2 : KoiObiaviava == 4 ? 3 : 0;
    if (BrPas == 4) {
        // Four passes: the cards are thrown in and the next seat deals anew.
        if (last) EraseBubble(view, last, 25);
        InvalidateDealerMark(view);
        if (Online) {
            // The next deal waits until every seat is ready.
            Faza = kPhaseWaiting;
            InvalidateHands(view, 1, 4);
            InvalidateDealerMark(view);
            if (!IsServer) SendOnline("R");
            return;
        }
        InitGame4();
        InvalidateHands(view, 1, 4);
        InvalidateDealerMark(view);
        return;
    }
    if (BrPas == 3 && Naddavane > 0) {
        // The contract stands: the last three cards of each hand follow.
        if (last) EraseBubble(view, last, 25);
        Faza = kPhaseSecondDeal;
        SecondDealing = 1;
        return;
    }
    if (KoiObiaviava == 1) {
        LocalBid(view);
        return;
    }
    if (KoiObiaviava < 2 || KoiObiaviava > 4) return; // the local dialog is open
    if (Online && (QueuedSeat(KoiObiaviava) || CheckMessage())) {
        // A remote person's bid waits in the move queue, tick after tick.
        if (!CheckMessage()) return;
        EraseBubble(view, KoiObiaviava == 2 ? 1 : KoiObiaviava - 1, 50);
        TakeRemoteBid(view);
        return;
    }
    if (!Local && !IsServer) return;
    if (KoiObiaviava > 2) EraseBubble(view, KoiObiaviava - 1, 25);
    ObiaviavaneComputer(view, KoiObiaviava);
}

void Belot4Players::LocalBid(CWnd* view) {
    KoiObiaviava = 0;
    DlgNaddavane& dlg = m_dlgNaddavane;
    dlg.m_highest = Naddavane;
    const bool undoubled = Kontra == 0 && Rekontra == 0;
    const std::size_t n = std::size_t(std::clamp(Naddavane, 0, 8));
    // A seat may double only the opponents' undoubled contract, and redouble only the
    // opponents' double of its own team's contract.
    dlg.m_doubleAllowed = Naddavane > 0 && undoubled && (Obiavil[2][n] || Obiavil[4][n]) && !Obiavil[3][n];
    dlg.m_redoubleAllowed = Naddavane > 0 && (Kontra == 2 || Kontra == 4);
    if (dlg.m_redoubleAllowed) dlg.m_doubleAllowed = 0;
    dlg.DoModal();
    if (Ended()) return; // ended from the network side while the dialog was up
    EraseBubble(view, 4, 50); // the player decided seeing the last bid
    const int choice = dlg.m_choice;
    if (choice == -1) {
        ++BrPas;
    } else if (choice >= 0 && choice <= 5) {
        const int contract = choice + 1;
        Obiavil[1][std::size_t(contract)] = 1;
        Naddavane = contract;
        Kontra = Rekontra = 0;
        BrPas = 0;
        SetBidTitle(1, contract, false);
    } else if (choice == 6) {
        Kontra = 1;
        BrPas = 0;
        SetBidTitle(1, kDouble, false);
    } else if (choice == 7) {
        Rekontra = 1;
        Kontra = 0;
        BrPas = 0;
        SetBidTitle(1, kRedouble, false);
    }
    // The BidCode: 0 a pass, 1..6 a contract, 7 double, 8 redouble.
    if (Online) SendOnline((IsServer ? "$j" : "$m") + IntToString(std::clamp(choice + 1, 0, 8)));
    KoiObiaviava = 2;
    // The next bid comes one full period after the dialog closed, unless a person makes it.
    if (Local || (IsServer && !OnlineIgrach[2])) RestartTimer(view, 2, 2, 14);
}

void Belot4Players::SetBidTitle(int seat, int bid, bool translateName) {
    const CString name = translateName ? LanguageText(Name[std::size_t(seat)]) : Name[std::size_t(seat)];
    const CString by = " " + LanguageText("declared by") + " " + name;
    if (bid >= 1 && bid <= 6) {
        SetTitleBar(LanguageText("A game of") + " " + GetBidName(bid) + by, Title2);
    } else if (bid == kDouble || bid == kRedouble) {
        SetTitleBar(LanguageText("A game of") + " " + GetBidName(Naddavane) + " " + LanguageText("with") +
                        " " + GetBidName(bid) + by,
                    Title2);
    }
}

void Belot4Players::ObiaviavaneComputer(CWnd* view, int seat) {
    const int bid = Anonsi(seat);
    if (Online && IsServer) SendOnline("$j" + IntToString(bid));
    ShowBid(view, seat, bid);
}

void Belot4Players::ShowBid(CWnd* view, int seat, int bid) {
    Vreme = VremeStart; // the next bidder's countdown
    {
        CClientDC dc(view);
        DrawBubble(&dc, seat, bid, 0);
    }
    const char* channel = KoiObiaviava == 2 ? "right" : KoiObiaviava == 4 ? "left" : "center";
    KoiObiaviava = KoiObiaviava % 4 + 1;
    if (Zvuk == 1) Sound.Play(bid + 2, channel, Stereo, Glas[std::size_t(seat)]);
}
