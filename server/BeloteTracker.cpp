/*
 * Follows a Belote deal through bidding and play from the moves the host and clients send, and
 * refuses any move that is out of turn or not allowed. firstPlayer starts a deal. bid moves the
 * turn round the table until the bidding ends. After that, card, belote and announce are checked
 * against the current trick. Each check gets hostOwns so it knows which seats the host speaks for.
 */
#include "BeloteTracker.h"

void BeloteTracker::firstPlayer(int k) {
    // The host may report the same leader to several clients, and a repeat before any bid must not
    // wipe the deal.
    if (phase_ == Phase::Bidding && bids_ == 0 && k == first_) return; // same deal, another seat told
    reset();
    phase_ = Phase::Bidding;
    first_ = bidTurn_ = k;
}

bool BeloteTracker::bid(int sender, int b, const Owns& hostOwns) {
    if (phase_ != Phase::Bidding) return false;
    // A host-owned seat's bid must come from the host (sender 0), and any other seat's bid from
    // that seat's own client.
    const bool owner = hostOwns(bidTurn_) ? sender == 0 : sender == bidTurn_;
    if (!owner) return false;
    bool legal = false;
    // Bid 0 is a pass. Bids 1 to 6 must top the contract. Bid 7 (kontra) is open only to an
    // opponent of the contract's team, once. Bid 8 (rekontra) is open only to an opponent of the
    // kontra. Teams go by seat parity: seats 1 and 3 against seats 2 and 4.
    if (b == 0)
        legal = true;
    else if (b <= 6)
        legal = b > contract_;
    else if (b == 7)
        legal = contract_ > 0 && kontra_ == 0 && rekontra_ == 0 && team(contractSeat_) != team(bidTurn_);
    else if (b == 8)
        legal = kontra_ != 0 && team(kontra_) != team(bidTurn_);
    if (!legal) return false;

    if (b == 0) {
        ++brPas_;
    } else if (b <= 6) {
        contract_ = b;
        contractSeat_ = bidTurn_;
        kontra_ = rekontra_ = 0;
        brPas_ = 0;
    } else if (b == 7) {
        kontra_ = bidTurn_;
        brPas_ = 0;
    } else {
        rekontra_ = bidTurn_;
        kontra_ = 0;
        brPas_ = 0;
    }
    ++bids_;
    bidTurn_ = bidTurn_ % 4 + 1;
    // For example, seat 2 bids 3, then seats 3, 4 and 1 pass: brPas_ reaches 3 and play starts.
    // Four passes with no contract end the deal.
    if (brPas_ == 4 && contract_ == 0)
        phase_ = Phase::Over;
    else if (brPas_ == 3 && contract_ > 0)
        phase_ = Phase::Play;
    return true;
}

bool BeloteTracker::mayPlay(int sender, const Owns& hostOwns) const {
    // A client plays only for its own seat, and once per trick.
    if (sender != 0) return !hostOwns(sender) && !played_[sender];
    int open = 0; // host-owned seats that have not yet played in this trick
    for (int s = 1; s <= 4; ++s)
        if (hostOwns(s) && !played_[s]) ++open;
    // The host plays once for each host-owned seat in a trick, and a seat whose client already
    // played this trick is not counted again.
    return hostPlayed_ < open;
}

bool BeloteTracker::card(int sender, const Owns& hostOwns) {
    if (phase_ != Phase::Play || cards_ >= 32 || !mayPlay(sender, hostOwns)) return false;
    if (sender == 0)
        ++hostPlayed_;
    else
        played_[sender] = true;
    // Every fourth card closes a trick and clears who has played.
    if (++cards_ % 4 == 0) {
        played_ = {};
        hostPlayed_ = 0;
    }
    if (cards_ == 32) phase_ = Phase::Over;
    return true;
}

bool BeloteTracker::belote(int sender, int trick, const Owns& hostOwns) const {
    // trick is the zero-based index of the current trick, so cards 0 to 3 belong to trick 0.
    return phase_ == Phase::Play && trick == cards_ / 4 && mayPlay(sender, hostOwns);
}

bool BeloteTracker::announce(int sender, int seat, int kind, const Owns& hostOwns) {
    // Announcements are allowed only in the first trick, once per seat and kind.
    if (phase_ != Phase::Play || cards_ >= 4 || !mayPlay(sender, hostOwns)) return false;
    if (kind < 0 || kind > 1 || seat < 1 || seat > 4 || announced_[seat][kind]) return false;
    announced_[seat][kind] = true;
    return true;
}
