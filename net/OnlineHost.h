// What the online client needs of the window that owns it: the active game, the shell's
// Main and the new-game flow.
#pragma once

#include "CString.h"
#include "OnlineStart.h"

class CWnd;
class Main;

class OnlineHost {
  public:
    virtual ~OnlineHost() = default;
    virtual CWnd* HostWindow() = 0;
    // The active game's name (m_igra), "" when none runs.
    virtual CString& GameName() = 0;
    // The active game's object, null when none runs.
    virtual Main* RunningGame() = 0;
    // The window's own Main: ignore list and sound setting.
    virtual Main& ShellMain() = 0;
    // The new-game flow (game selection).
    virtual void SelectGame() = 0;
    // Ends the active game and clears its name.
    virtual void EndGame() = 0;
    // Starts the online game of that name as its creator or a joiner; false when this
    // version has no online play of that game.
    virtual bool StartOnlineGame(const CString& name, const OnlineStart& start) = 0;
    // The server closed the connection in order.
    virtual void PeerClosed() = 0;
    // The drain has work that no received text shows (the connection's end): it runs soon.
    virtual void WakeDrain() {}
};
