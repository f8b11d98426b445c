#pragma once

// Follows a Schnapsen deal: at most one card per side per trick, 24 cards, one trump exchange and
// one closing. Side 0 is the host, side 1 the guest.
class SchnapsenTracker {
  public:
    void reset() { *this = SchnapsenTracker{}; }
    void dealStart() {
        reset();
        playing_ = true;
    }
    bool playing() const { return playing_; }

    bool card(int side) {
        if (!playing_ || cards_ >= 24 || played_[side]) return false;
        played_[side] = true;
        if (++cards_ % 2 == 0) played_[0] = played_[1] = false;
        return true;
    }
    bool exchange() { return once(exchanged_); }
    bool close() { return once(closed_); }

  private:
    bool once(bool& flag) {
        if (!playing_ || flag) return false;
        flag = true;
        return true;
    }

    bool playing_ = false;
    int cards_ = 0;
    bool played_[2] = {false, false};
    bool exchanged_ = false;
    bool closed_ = false;
};
