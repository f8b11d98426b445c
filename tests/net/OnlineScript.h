// What the whole-road online tests share: program windows as the program builds them, the
// script that answers their dialogs, and waiting with the event loop running.
#pragma once

#include "EventWait.h"
#include "Internal.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace online_test {
// The wait ends as soon as `done` holds; the deadline leaves room for a loaded machine.
inline bool Until(const std::function<bool()>& done, int ms = 60000) {
    return platform::WaitWithEvents(ms, done);
}

// Saves a dialog as the player sees it.
inline void Snap(CWnd& window, const std::string& name) {
    QWidget* w = window.Impl()->widget;
    if (!w) return;
    const char* dir = std::getenv("TRUMVALE_TEST_OUTPUT");
    const QString folder = dir ? QString(dir) : QDir::tempPath();
    QDir().mkpath(folder);
    w->grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

// A window's back buffer, every other pixel of every other row.
inline std::vector<COLORREF> Pixels(CWnd& window) {
    CClientDC dc(&window);
    CRect area;
    window.GetClientRect(&area);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < area.Height(); y += 2)
        for (int x = 0; x < area.Width(); x += 2)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}
// The empty table as the window paints it with no game.
inline std::vector<COLORREF> BareTable(CWnd& window) {
    window.Invalidate();
    window.UpdateWindow();
    return Pixels(window);
}
// How many of the window's pixels differ from `table` (all of them when the sizes differ).
inline std::size_t PixelsOff(CWnd& window, const std::vector<COLORREF>& table) {
    const std::vector<COLORREF> now = Pixels(window);
    if (now.size() != table.size()) return std::max(now.size(), table.size());
    std::size_t off = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        off += now[i] != table[i];
    return off;
}

struct Player {
    explicit Player(std::uint16_t port) {
        client().m_port = port;
        client().m_retryWaitMs = 2000; // each wait ends when the connection is made or refused
    }
    OnlineClient& client() { return shell.view->m_client; }
    DlgOnline& lobby() { return client().m_online; }
    // Connects the client's socket to its port without logging in; false when it never did.
    bool OpenSocket() {
        client().CreateSocket();
        client().m_socket.Connect("127.0.0.1", client().m_port);
        return Until([&] { return client().m_socket.IsConnected(); });
    }
    TestShell shell;
    std::string user, password;
};

// Answers each dialog by who owns it; anything not listed is cancelled.
struct Script {
    explicit Script(kit::ScriptedUi& ui) {
        ui.dialogScript = [this](CDialog& d) {
            auto it = handlers.find(&d);
            ++shown[&d];
            return it == handlers.end() ? IDCANCEL : it->second(d);
        };
    }
    void Connect(Player& p) {
        handlers[&p.client().m_connect] = [&p](CDialog& d) {
            d.SetDlgItemText(DlgConnect::kUser, CString(p.user));
            d.SetDlgItemText(DlgConnect::kPassword, CString(p.password));
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
    }
    // The player's lobby creates a game of this kind (its radio button) when it opens.
    void Creates(Player& p, int game) {
        handlers[&p.client().m_online] = [game](CDialog& d) {
            d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, game);
            d.ClickButton(DlgOnline::kCreate);
            return IDCANCEL;
        };
    }
    // The host's waiting room brings the guest in (its program connects) and starts the game
    // once the guest holds seat 2.
    void StartsWith(Player& host, Player& guest) {
        Dlg432Players& room = host.client().m_dlg432;
        handlers[&room] = [&room, &guest](CDialog& d) {
            guest.client().ConnectToServer();
            EXPECT_TRUE(Until([&] { return room.m_seatName[2] == CString(guest.user); }));
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
    }
    std::map<CDialog*, std::function<int(CDialog&)>> handlers;
    std::map<CDialog*, int> shown;
};

inline bool Contains(const CString& text, const char* part) {
    return text.Find(CString(part)) >= 0;
}
// A player connects to `port` and, the connection failing, is told so once and taken back to
// the game selection; "No" to trying again.
inline void ExpectNoConnectionTold(std::uint16_t port) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    ui.messageBoxAnswer = IDNO;
    Player a(port);
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    a.client().ConnectToServer();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("No connection with server! Please try again"));
    EXPECT_EQ(script.shown[&a.shell.view->m_izbor], 1);
}
} // namespace online_test
