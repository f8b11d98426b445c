// Belot4Players: the moves of a seat that a remote person holds. Its bids and cards wait in
// Main's move queue (a bid as its digit "0".."8", a card as its position "1".."8" in the
// hand) and are taken on the bidding and turn ticks. Every entry is checked against its
// range and against the auction before it is applied; a bad one is dropped and traced.
#include "Belot4Players.h"

#include "Trace.h"

#include <algorithm>

int Belot4Players::Digit(const CString& text, int low, int high) {
    if (text.GetLength() != 1) return -1;
    const int value = text[0] - '0';
    return value >= low && value <= high ? value : -1;
}

bool Belot4Players::BidAllowed(int seat, int bid) const {
    if (bid == kPass) return true;
    if (bid >= kClubs && bid <= kAllTrumps) return bid > Naddavane;
    const auto n = std::size_t(std::clamp(Naddavane, 0, 8));
    const bool byOpponent = Naddavane > 0 && (Obiavil[std::size_t(NextSeat(seat))][n] ||
                                              Obiavil[std::size_t(PreviousSeat(seat))][n]);
    if (bid == kDouble) return byOpponent && Kontra == 0 && Rekontra == 0;
    if (bid == kRedouble) return Naddavane > 0 && (Kontra == NextSeat(seat) || Kontra == PreviousSeat(seat));
    return false;
}

void Belot4Players::TakeRemoteBid(CWnd* view) {
    const int seat = KoiObiaviava;
    if (seat < 2 || seat > 4 || !CheckMessage()) return;
    const CString entry = ReadMessage();
    const int bid = Digit(entry, 0, 8);
    if (bid < 0 || !BidAllowed(seat, bid)) {
        TRACE("\n TakeRemoteBid: seat %d sent a bid the auction does not allow", seat);
        return;
    }
    if (bid == kPass) {
        ++BrPas;
    } else if (bid <= kAllTrumps) {
        BrPas = 0;
        Naddavane = bid;
        Kontra = Rekontra = 0;
        Obiavil[std::size_t(seat)][std::size_t(bid)] = 1;
        SetBidTitle(seat, bid, true);
    } else if (bid == kDouble) {
        BrPas = 0;
        SetBidTitle(seat, bid, true);
        Kontra = seat;
    } else {
        BrPas = 0;
        Kontra = 0;
        SetBidTitle(seat, bid, true);
        Rekontra = seat;
    }
    Vreme = VremeStart;
    ShowBid(view, seat, bid);
}

bool Belot4Players::QueuedSeat(int seat) const {
    if (!Online || seat < 2 || seat > 4) return false;
    return !IsServer || OnlineIgrach[std::size_t(seat)];
}

bool Belot4Players::TakeRemoteMove(CWnd* view) {
    const int seat = KoiENaRed;
    if (seat < 2 || seat > 4 || !CheckMessage()) return false;
    const CString entry = ReadMessage();
    const int position = Digit(entry, 1, 8);
    const int slot = position > 0 ? position + 8 * (seat - 1) : 0;
    if (!slot || Karti[std::size_t(slot)] == 0 || !IsLegal(seat, Karti[std::size_t(slot)])) {
        TRACE("\n TakeRemoteMove: seat %d sent a card it cannot play", seat);
        return false;
    }
    Vreme = VremeStart;
    PlayCard(view, seat, slot);
    InvalidateHands(view, seat, seat);
    return true;
}
