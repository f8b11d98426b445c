// Two Schnapsen programs of one online match in one test: each has its own window and a link
// that reads fields the way the online client does and relays what it sends the way the game
// server does (the host's "$k" arrives as "$f", the guest's "R" as "$h", …), with a seeded
// delay of a few ticks per message, so that the two sides' timers fall differently.
#pragma once

#include "GameDriver.h"
#include "Santase.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace santase_test {

// The receiving end of one program: the fields of the message being read, cut and consumed
// like the client's reader; and everything the program sent.
class TestLink : public WireLink {
  public:
    CString ReadField(int maxLen) override {
        int taken = 0;
        const int length = buffer.GetLength();
        while (taken < length && taken < maxLen && buffer[taken] != u'|')
            ++taken;
        const CString field = buffer.Left(taken);
        buffer = buffer.Mid(taken < length && buffer[taken] == u'|' ? taken + 1 : taken);
        return field;
    }
    bool SendToServer(const CString& message, int length) override {
        sent.push_back(message.Left(length));
        return true;
    }
    void Disconnect() override { ++disconnects; }
    void EndOnlineGame() override { ++ended; }

    // Hands one message ("$" + letter and its fields) to the game.
    void Deliver(Santase& game, CWnd* view, const CString& letter, const CString& fields) {
        buffer = fields;
        game.ReceiveMessage(view, *this, letter);
    }

    CString buffer; // the rest of the received text
    std::vector<CString> sent;
    int disconnects = 0;
    int ended = 0;
};

// One received message: letter and fields as the server writes them ("1|", "g2|g1|", "").
struct Wire {
    CString letter, fields;
};

// What the server makes of a program's message for the other side; empty letter: nothing.
inline Wire Relay(const CString& sent, bool fromHost) {
    if (sent == "R") return fromHost ? Wire{} : Wire{"h", ""};
    if (sent.GetLength() < 2 || sent[0] != u'$') return {}; // "L", "D": for the server alone
    const CString head = sent.Mid(1, 1), rest = sent.Mid(2);
    if (head == "a" || head == "d") return {head, ""};
    if (fromHost) {
        if (head == "b" || head == "c") return {head, rest + "|"};
        if (head == "k") return {"f", rest + "|"};
        if (head == "u") return {"r", rest.Mid(1) + "|"};
        return {};
    }
    if (head == "l") return {"f", rest + "|"};
    return {};
}

class OnlinePair {
  public:
    struct Side {
        Santase game;
        CWnd view;
        // Steps with the pair's ticks; the slow timers fall at the side's offset.
        kit::GameDriver clock{kit::GameTimers(game, &view), kit::TurnThenFast()};
        TestLink link;
        std::size_t relayed = 0;                 // sent messages already passed on
        std::deque<std::pair<long, Wire>> inbox; // delivery tick and message
        long offset = 0;                         // where this side's slow timers fall
    };

    explicit OnlinePair(std::uint64_t seed, int maxDelay = 3) : m_rng(seed), m_maxDelay(maxDelay) {}

    void Start(const CString& hostName = "ann", const CString& guestName = "bob") {
        OnlineStart h;
        h.host = true;
        h.ownName = hostName;
        h.seatName[2] = guestName;
        h.remote[2] = true;
        OnlineStart g;
        g.ownName = guestName;
        g.seatName[2] = hostName;
        g.remote[2] = true;
        guest.game.StartOnline(&guest.view, guest.link, g);
        host.game.StartOnline(&host.view, host.link, h);
        host.game.Zvuk = guest.game.Zvuk = 0;
        host.offset = Int(0, 7);
        guest.offset = Int(0, 7);
    }

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // One tick of both programs: messages due are read, then each side's timers run (the
    // turn and trick-end timers every eight ticks at its own offset).
    void Tick() {
        ++ticks;
        Pass(host, guest, true);
        Pass(guest, host, false);
        for (Side* s : {&host, &guest}) {
            while (!s->inbox.empty() && s->inbox.front().first <= ticks) {
                const Wire w = s->inbox.front().second;
                s->inbox.pop_front();
                s->link.Deliver(s->game, &s->view, w.letter, w.fields);
            }
            s->clock.Step(kit::TurnThenFast(kit::kSlowPeriod, s->offset));
            if (player) player(*s);
        }
    }

    bool TickUntil(const std::function<bool()>& done, long limit = 200000) {
        for (long i = 0; i < limit && !done(); ++i)
            Tick();
        return done();
    }

    Side host, guest;
    long ticks = 0;
    // The user's part on a side, called after its timers each tick.
    std::function<void(Side&)> player;

  private:
    void Pass(Side& from, Side& to, bool fromHost) {
        for (; from.relayed < from.link.sent.size(); ++from.relayed) {
            const Wire w = Relay(from.link.sent[from.relayed], fromHost);
            if (w.letter.IsEmpty()) continue;
            // Later messages never overtake earlier ones.
            const long due =
                std::max(to.inbox.empty() ? 0L : to.inbox.back().first, ticks + Int(0, m_maxDelay));
            to.inbox.push_back({due, w});
        }
    }

    std::mt19937_64 m_rng;
    int m_maxDelay;
};
} // namespace santase_test
