// What an online game uses of the server connection: reading the fields of a received
// message and sending one of its own.
#pragma once

#include "CString.h"

class WireLink {
  public:
    virtual ~WireLink() = default;
    // The next field of the message being read, cut at maxLen characters.
    virtual CString ReadField(int maxLen) = 0;
    // Sends the first `length` characters of the message and its closing "|"; false when
    // every try failed.
    virtual bool SendToServer(const CString& message, int length) = 0;
    // The online game ends here (the server refused this player or has ended its seat): it
    // stops receiving events. Nothing by default.
    virtual void EndOnlineGame() {}
    // Leaves the server: "M" first when a match under way is abandoned, then "D", and the
    // connection closes. Nothing by default.
    virtual void Farewell(bool abandonsMatch) { (void)abandonsMatch; }
};
