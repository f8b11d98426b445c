// "Online Game", the lobby: the server's games through two filters, create and join, the
// lobby chat, the number of players online, help and the password change.
#pragma once

#include "CDialog.h"
#include "ChangePassword.h"
#include "Controls.h"

#include <array>

class WireLink;

class DlgOnline : public CDialog {
  public:
    explicit DlgOnline(CWnd* parent = nullptr);

    enum Control {
        kFilterLabel = 1151,
        kGameFilter = 1027,
        kStatusFilter = 1031,
        kList = 1024,
        kSelectLabel = 1092,
        kChatView = 1146,
        kChatInput = 1147,
        kSend = 1044,
        kCreateGroup = 1159,
        kBelot4 = 1154,
        kBelot3 = 1155,
        kBelot2 = 1156,
        kSantase = 1157,
        kTabla = 1158,
        kCreate = 1023,
        kJoin = 1000,
        kHelp = 1029,
        kChangePasswordButton = 1030,
        kPlayersLabel = 1144,
        kPlayersOnline = 1145
    };
    static constexpr int kRows = 1000;
    static constexpr int kDisplayMax = 99999;

    // The owner's connection and the own user name for the chat lines.
    void SetView(WireLink* view, const CString& userName);

    // Fed by the server messages while the lobby is open.
    void AddGame(const CString& creator, const CString& game, const CString& players, const CString& status,
                 const CString& rating);
    void UpdateGame(const CString& creator, const CString& game, const CString& players,
                    const CString& status, const CString& rating);
    void DeleteGame(const CString& creator);
    void SetPlayersOnline(const CString& count);
    void AddMessage(const CString& line);
    void Close();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnSelChange(int id) override;
    void OnDblClk(int id) override;
    void OnListClick(int id, int row) override;
    void OnOK() override;
    void OnCancel() override;

    void OnCreateGame();
    void OnJoin();
    void OnClickList(int index);
    void OnSendText();
    void OnChangePassword();
    void RefreshList();

    // The translated title of a game as the lobby shows it.
    static CString Title(const char* key);
    static CString BeloteTitle(int players);

    CString m_action;
    BYTE m_open = 0;
    std::array<CString, 4> m_selection;
    std::array<std::array<CString, 5>, kRows> m_games;
    CString m_userName;
    WireLink* m_view = nullptr;
    CEdit m_chatView;
    CComboBox m_gameFilter;
    CComboBox m_statusFilter;
    CListCtrl m_list;
    CString m_chatInput;
    int m_createChoice = 0;
    ChangePassword m_changePassword;

  private:
    void AddToList(const CString& creator, const CString& game, const CString& players, const CString& status,
                   const CString& rating);
    void UpdateInList(const CString& creator, const CString& game, const CString& players,
                      const CString& status, const CString& rating);
    void DeleteFromList(const CString& creator);
    // The texts of a listed row's first four columns: creator name, game, players, status.
    std::array<CString, 4> RowAt(int index) const;
};
