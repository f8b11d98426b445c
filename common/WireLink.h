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
    // Closes the server connection (a game that ends its online play itself).
    virtual void Disconnect() {}
    // The window stops routing events to the running online game (the server turned this
    // player away from it).
    virtual void EndOnlineGame() {}
};
