// The table's pictures where the places are fixed: hands face up or down, the widow face
// down, face up in the exchange and the picked card inverted, the START button only while
// the local dealer exchanges, and the balloons' outline.
#include "BlatoFixture.h"

namespace {
using namespace blato_test;

constexpr COLORREF kTable = RGB(0, 128, 0);
constexpr POINT kProbe = {35, 48}; // inside a card, away from its corners

COLORREF PixelOf(CBitmap& bitmap, POINT at) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    return memory.GetPixel(at.x, at.y);
}

COLORREF Inverted(COLORREF c) {
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

class Drawing : public BlatoTest {
  protected:
    // A dealt deal at rest: every card at its home place, play under way.
    void SetUp() override {
        BlatoTest::SetUp();
        for (int j = 1; j <= Blato::kWidowLast; ++j)
            game.KartiXY[std::size_t(j)] = game.ClickXY[std::size_t(j)];
        BlatoTestProbe::Razdavane(game) = 0;
        game.Faza = Blato::kPhasePlay;
    }
    // The colour drawn at the probe point of the card at a slot's home place.
    COLORREF Shown(int slot) {
        kit::Canvas canvas(1018, 696, kTable);
        game.Draw(&canvas.dc);
        const POINT at = game.ClickXY[std::size_t(slot)];
        return canvas.dc.GetPixel(at.x + kProbe.x, at.y + kProbe.y);
    }
    COLORREF Face(int slot) { return PixelOf(*game.KartiBmp[std::size_t(slot)], kProbe); }
    COLORREF Back() { return PixelOf(game.BmpGrab, kProbe); }
};

TEST_F(Drawing, HandsAndWidowFaceUpOrDown) {
    // The last card of each block lies whole.
    ASSERT_NE(Face(48), Back()) << "the probe tells a face from the back";
    ASSERT_NE(Face(52), Back());
    EXPECT_EQ(Shown(16), Face(16)) << "the local hand face up";
    EXPECT_EQ(Shown(48), Back()) << "the other hands face down";
    EXPECT_EQ(Shown(52), Back()) << "the widow face down";
    game.OpenCards = 1;
    EXPECT_EQ(Shown(48), Face(48)) << "Open Cards";
    EXPECT_EQ(Shown(52), Back()) << "Open Cards leaves the widow closed";
    BlatoTestProbe::m_exchanging(game) = 1;
    EXPECT_EQ(Shown(52), Face(52)) << "the widow face up in the exchange";
    BlatoTestProbe::m_selectedWidow(game) = 52;
    EXPECT_EQ(Shown(52), Inverted(Face(52))) << "the picked widow card inverted";
}

TEST_F(Drawing, StartShowsOnlyWhileTheLocalDealerExchanges) {
    const POINT at = game.m_startXY;
    auto startPixel = [&] {
        kit::Canvas canvas(1018, 696, kTable);
        game.Draw(&canvas.dc);
        return canvas.dc.GetPixel(at.x + 2, at.y + 2);
    };
    game.KoiRazdava = 1;
    game.Faza = Blato::kPhaseExchange;
    EXPECT_EQ(startPixel(), PixelOf(BlatoTestProbe::m_startBmp(game)[0], {2, 2}));
    BlatoTestProbe::m_startState(game) = 2;
    EXPECT_EQ(startPixel(), PixelOf(BlatoTestProbe::m_startBmp(game)[2], {2, 2}));
    game.Faza = Blato::kPhasePlay;
    EXPECT_EQ(startPixel(), kTable);
    game.Faza = Blato::kPhaseExchange;
    game.KoiRazdava = 2;
    EXPECT_EQ(startPixel(), kTable);
}

TEST_F(Drawing, BalloonsWidenWithTheirText) {
    struct Case {
        int contract;
        int width; // the text's characters * 7.8 + 17, truncated
    };
    const Case cases[] = {{1, 4 * 78 / 10 + 17}, {5, 8 * 78 / 10 + 17}};
    for (const Case& c : cases) {
        kit::Canvas canvas(1018, 696, kTable);
        BlatoTestProbe::DrawBubble(game, &canvas.dc, 2, c.contract);
        const POINT at = BlatoTestProbe::m_bubbleXY(game)[2];
        // The right side of the body stands at W + 4 between heights 4 and 10 (times 1.3).
        const int y = at.y + 7 * 13 / 10;
        EXPECT_NE(canvas.dc.GetPixel(at.x + c.width + 4, y), kTable) << c.contract;
        EXPECT_EQ(canvas.dc.GetPixel(at.x + c.width + 6, y), kTable) << c.contract;
        EXPECT_EQ(canvas.dc.GetPixel(at.x + c.width, y), RGB(255, 255, 255)) << "filled white";
    }
}
} // namespace
