// Every card of a finished deal as a picture, trick by trick, in the row of the player
// (or side) that took the trick, with the players' names beside the rows.
#pragma once

#include "GameDescription.h"
#include "Platform.h"

#include <array>

class DlgDetails : public CDialog {
  public:
    explicit DlgDetails(CWnd* parent = nullptr);

    enum Control {
        kFrameTop = 1060,
        kFrameBottom = 1062,
        kFrameThird = 1063,
        kName1 = 1018,
        kName2 = 1019,
        kName3 = 1098,
        kName4 = 1099
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint(CDC* dc) override;
    void DrawCards(CDC* dc);

    // The deal is one of this game's: its name and its layout.
    void SetGame(const GameRow& game);
    // The face picture id of a played-card code of a game; unchanged when it is no card of it.
    static UINT GetCardBitmapId(const GameRow& game, int code);
    static UINT GetCardBitmapId(const DetailsLayout& layout, int code);
    // Where card n (from 1) lies, as DrawCards places it; {-1, -1} when it is not drawn.
    std::array<POINT, 53> CardPositions() const;

    int m_y = 0;
    int m_x = 0;
    int m_index = 0;
    std::array<int, 53> m_izigraniKarti{};
    CString m_igra;
    DetailsLayout m_layout; // of the game m_igra
    std::array<int, 19> m_koiVzema{};
    CString m_name1, m_name2, m_name3, m_name4;
};
