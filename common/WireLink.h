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

    // --- What a game that the server starts at its opponent's join (Backgammon) tells the
    // client; a link without a waiting room ignores them.
    // The creator's waiting room is shown now.
    virtual bool WaitingRoomOpen() const { return false; }
    // A player left while the waiting room is shown.
    virtual void LeftWaitingRoom(const CString& name) { (void)name; }
    // The opponent is seated and the game begins: the waiting room closes.
    virtual void OpponentSeated() {}
    // The opponent's connection is gone: the client ends the game once the game's own
    // handler has returned.
    virtual void OpponentLost(const CString& name) { (void)name; }
    // Leaves the server: "M" first when a match under way is abandoned, then "D", and the
    // connection closes. Nothing by default.
    virtual void Farewell(bool abandonsMatch) { (void)abandonsMatch; }
};
