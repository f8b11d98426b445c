// Every card of a finished deal as a picture, trick by trick, in the row of the player
// (or side) that took the trick, with the players' names beside the rows.
#pragma once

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

    // The face picture id of a played-card code for a game type.
    static UINT GetCardBitmapId(const CString& game, int code);
    // Where card n (from 1) lies, as DrawCards places it; {-1, -1} when it is not drawn.
    struct Layout {
        int first = 1, last = 0, perTrick = 1;
        std::array<int, 5> rowTop{};
    };
    static Layout LayoutFor(const CString& game);
    std::array<POINT, 53> CardPositions() const;

    int m_y = 0;
    int m_x = 0;
    int m_index = 0;
    std::array<int, 53> m_izigraniKarti{};
    CString m_igra;
    std::array<int, 19> m_koiVzema{};
    CString m_name1, m_name2, m_name3, m_name4;
};
