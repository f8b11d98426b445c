// The local dealer's contract: one of the five contracts or a pass, each once a game. The
// options already used are disabled; a click on a contract is the choice.
#pragma once

#include "Platform.h"

#include <array>

class DlgObiaviavaneBla : public CDialog {
  public:
    explicit DlgObiaviavaneBla(CWnd* parent = nullptr);

    enum Control {
        kPass = IDOK,
        kClub = 1011,
        kDiamond = 1012,
        kHeart = 1013,
        kSpade = 1014,
        kNoTrump = 1015
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnOK() override; // Enter: a pass, unless the pass is used
    void OnPaint(CDC* dc) override;

    void OnPass();
    // A click on contract option 0 (clubs) .. 4 (no trump).
    void OnContract(int option);

    // The suit symbols beside the options, in the dialog's pixels.
    static void DrawSymbols(CDC* dc);

    int m_choice = -1; // -1 a pass, 0..4 clubs .. no trump
    // [0] the pass, [1..5] clubs .. no trump: already used in this game (set by the caller).
    std::array<BYTE, 6> m_usedOption{};
};
