// The waiting room of a game's creator: the own name at the bottom and a box per other seat
// holding "Computer" or a player who asked to join; Start begins the game.
#pragma once

#include "CDialog.h"
#include "Controls.h"
#include "PlayersFilter.h"
#include "cSound.h"

#include <array>

class Main;

class Dlg432Players : public CDialog {
  public:
    explicit Dlg432Players(CWnd* parent = nullptr);

    enum Control { kSeat3 = 1031, kSeat4 = 1032, kSeat2 = 1027, kUserName = 1025, kIgnore = 1000 };
    static constexpr const char* kComputer = "Computer";

    void SetMain(Main* main) { m_main = main; }
    // A player asks to join; only while the room is shown.
    void AddPlayer(const CString& name);
    // A player who had asked to join has left.
    void RemovePlayer(CString name);
    void Close();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnSelChange(int id) override;
    void OnOK() override;
    void OnCancel() override;

    void OnStart();
    void OnIgnorePlayers();
    void OnSelchangeSeat(int seat);
    void UpdateStart();

    // The box of seat 2, 3 or 4.
    CComboBox* SeatBox(int seat) const;

    int m_playerCount = 4;
    BYTE m_open = 0;
    CString m_caption;
    CString m_userName;
    std::array<CString, 5> m_seatName;
    cSound m_sound;
    PlayersFilter m_filter;
    Main* m_main = nullptr;

  private:
    CString Selected(int seat) const;
    void Seat(int seat, const CString& name);
};
