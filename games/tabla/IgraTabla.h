// Backgammon's mode dialog: Local Game ends with OK and mode 1, Online Game with OK and
// mode 7; Exit, Esc and the close box end with Cancel.
#pragma once

#include "ModeDialog.h"

class IgraTabla : public ModeDialog {
  public:
    explicit IgraTabla(CWnd* parent = nullptr);

    enum Control { kOnlineGame = 1002, kLocalGame = 1003, kExit = IDCANCEL };
    static constexpr int kLocalMode = 1, kOnlineMode = 7;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnLocalGame();
    void OnOnlineGame();
};
