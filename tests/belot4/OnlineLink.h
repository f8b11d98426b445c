// A server connection stand-in for the online game: the fields of the message being read
// (cut at the reader's length as the real reader cuts them) and the messages sent.
#pragma once

#include "WireLink.h"

#include <deque>
#include <vector>

namespace belot4_test {
struct FakeLink : WireLink {
    CString ReadField(int maxLen) override {
        if (fields.empty()) return CString();
        CString field = fields.front();
        if (field.GetLength() > maxLen) {
            fields.front() = field.Mid(maxLen);
            return field.Left(maxLen);
        }
        fields.pop_front();
        return field;
    }
    bool SendToServer(const CString& message, int length) override {
        sent.push_back(message.Left(length));
        return true;
    }
    void EndOnlineGame() override { ++ended; }
    void Farewell(bool abandonsMatch) override { farewells.push_back(abandonsMatch); }

    std::deque<CString> fields;
    std::vector<CString> sent;
    std::vector<bool> farewells;
    int ended = 0;
};
} // namespace belot4_test
