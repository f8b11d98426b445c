// Main: the table with its frame, legs and shadows, the turn arrow, card corners and the
// card flight.
#include "Main.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {
// A factor applied to a colour: each component multiplied and truncated toward zero.
COLORREF Scaled(int r, int g, int b, double factor) {
    // Each component is scaled and then truncated, so a frame of (129, 70, 10) at 0.5 gives
    // RGB(64, 35, 5).
    return RGB(int(r * factor), int(g * factor), int(b * factor));
}

// Fills the polygon made of points[first] through points[last], both ends included, with whatever
// pen and brush are selected into dc at the time. For example, Range(dc, t, 14, 19) draws six
// vertices. The call needs first <= last < 72.
void Range(CDC* dc, const std::array<POINT, 72>& points, int first, int last) {
    std::vector<POINT> polygon(points.begin() + first, points.begin() + last + 1);
    dc->Polygon(polygon.data(), int(polygon.size()));
}

// The turn arrows: per seat, polygons drawn with the shadow objects or with one of the greys.
enum class Paint { Shadow, Grey90, Grey70, Grey80, LineGrey80 };

// One piece of a seat's arrow. Its points are offsets from the seat's anchor in StrelkaXY. For
// LineGrey80 only the first two points count, as the ends of a line.
struct ArrowPart {
    Paint paint;
    std::vector<POINT> points;
};

// Entry 0 is empty and entries 1 to 4 belong to the seats. The table is built on the first call.
// seat is not checked here, so callers must keep it within 0 to 4.
const std::vector<ArrowPart>& Arrow(int seat) {
    static const std::vector<ArrowPart> arrows[5] = {
        {},
        {
            {Paint::Shadow, {{9, -2}, {9, 17}, {1, 17}, {2, 18}, {25, 18}, {26, 17}, {18, 17}, {18, -2}}},
            {Paint::Grey90, {{16, 31}, {16, 5}, {20, 1}, {20, 19}, {28, 19}}},
            {Paint::Grey70, {{15, 31}, {15, 5}, {11, 2}, {11, 19}, {3, 19}}},
            {Paint::Grey70, {{11, 0}, {15, 4}, {16, 4}, {20, 0}}},
            {Paint::LineGrey80, {{15, 5}, {10, 0}}},
        },
        {
            {Paint::Shadow, {{-4, 18}, {17, 18}, {17, 26}, {29, 14}, {29, 13}, {17, 1}, {17, 9}, {-4, 9}}},
            {Paint::Grey90, {{2, 20}, {6, 16}, {31, 16}, {19, 28}, {19, 20}}},
            {Paint::Grey70, {{5, 15}, {31, 15}, {19, 3}, {19, 11}, {1, 11}}},
            {Paint::Grey80, {{0, 20}, {1, 20}, {5, 16}, {0, 11}}},
        },
        {
            {Paint::Shadow, {{14, 23}, {18, 27}, {18, 10}, {26, 10}, {14, -2}}},
            {Paint::Shadow, {{9, 28}, {13, 24}, {13, -2}, {1, 10}, {9, 10}}},
            {Paint::Shadow, {{9, 29}, {18, 29}, {18, 28}, {14, 24}}},
            {Paint::Grey90, {{16, 25}, {20, 29}, {20, 12}, {28, 12}, {16, 0}}},
            {Paint::Grey70, {{11, 30}, {15, 26}, {15, 0}, {3, 12}, {11, 12}}},
            {Paint::Grey80, {{11, 31}, {20, 31}, {20, 30}, {16, 26}}},
        },
        {
            {Paint::Shadow, {{-2, 14}, {10, 26}, {10, 18}, {28, 18}, {24, 14}}},
            {Paint::Shadow, {{-2, 13}, {23, 13}, {27, 9}, {10, 9}, {10, 1}}},
            {Paint::Shadow, {{24, 13}, {29, 18}, {29, 9}, {28, 9}}},
            {Paint::Grey80, {{0, 16}, {12, 28}, {12, 20}, {30, 20}, {26, 16}}},
            {Paint::Grey70, {{0, 15}, {25, 15}, {29, 11}, {12, 11}, {12, 3}}},
            {Paint::Grey90, {{26, 15}, {31, 20}, {31, 11}, {30, 11}}},
        },
    };
    return arrows[seat];
}
} // namespace

// None of these depend on the R, G and B settings, which is why RecreateBrushes leaves them
// untouched.
void Main::CreateFixedBrushes() {
    PenGrey70.CreatePen(PS_SOLID, 1, RGB(70, 70, 70));
    PenBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    PenGrey90.CreatePen(PS_SOLID, 1, RGB(90, 90, 90));
    PenGrey80.CreatePen(PS_SOLID, 1, RGB(80, 80, 80));
    BrushGrey70.CreateSolidBrush(RGB(70, 70, 70));
    BrushGrey90.CreateSolidBrush(RGB(90, 90, 90));
    BrushGrey80.CreateSolidBrush(RGB(80, 80, 80));
    BrushBlue.CreateSolidBrush(RGB(11, 11, 100));
    BrushWhite.CreateSolidBrush(RGB(255, 255, 255));
}

// Slot 0 of R/G/B is the frame, slot 1 the background and slot 2 the table. The frame's outline is
// drawn at half brightness. The leg shadows use 65% of the background colour for both pen and
// brush, so they get no darker edge.
void Main::CreateBrushes() {
    BrushFrame.CreateSolidBrush(RGB(R[0], G[0], B[0]));
    PenFrame.CreatePen(PS_SOLID, 1, Scaled(R[0], G[0], B[0], 0.5));
    BrushBackground.CreateSolidBrush(RGB(R[1], G[1], B[1]));
    BrushTable.CreateSolidBrush(RGB(R[2], G[2], B[2]));
    BrushShadow.CreateSolidBrush(Scaled(R[1], G[1], B[1], 0.65));
    PenShadow.CreatePen(PS_SOLID, 1, Scaled(R[1], G[1], B[1], 0.65));
}

// Deletes exactly the six objects that CreateBrushes makes and then remakes them from the current
// R, G and B values. An MFC GDI object must be emptied before it can be created again.
void Main::RecreateBrushes() {
    for (CGdiObject* object : std::initializer_list<CGdiObject*>{&BrushFrame, &PenFrame, &BrushBackground,
                                                                 &BrushTable, &BrushShadow, &PenShadow})
        object->DeleteObject();
    CreateBrushes();
}

// The order of drawing is the layering. The background (points 14 to 19) comes first. Then the
// table top (20 to 23) is drawn with a black outline. The four leg shadows come next, and the
// frame pieces are drawn last so they lie over the shadows.
void Main::DrawTable(CDC* dc) {
    const auto& t = TablePoints;
    dc->SelectObject(&BrushBackground);
    Range(dc, t, 14, 19);
    dc->SelectObject(&BrushTable);
    dc->SelectObject(&PenBlack);
    Range(dc, t, 20, 23);
    dc->SelectObject(&BrushShadow);
    dc->SelectObject(&PenShadow);
    // Each shadow is a quadrilateral starting at one of these indices, together covering points 56
    // to 71.
    for (int first : {68, 56, 60, 64})
        Range(dc, t, first, first + 3);
    dc->SelectObject(&BrushFrame);
    dc->SelectObject(&PenFrame);
    // Frame pieces are also quadrilaterals of four consecutive points each, drawn after the
    // shadows so they cover them.
    for (int first : {0, 4, 6, 10, 24, 28, 32, 36, 40, 44, 48, 52})
        Range(dc, t, first, first + 3);
}

namespace {
// The three pixels at each corner of a card, in the order they are saved and restored.
std::array<POINT, 12> CornerPixels(int x, int y, int w, int h) {
    return {{{x, y},
             {x + 1, y},
             {x, y + 1},
             {x + w - 1, y},
             {x + w - 2, y},
             {x + w - 1, y + 1},
             {x, y + h - 1},
             {x + 1, y + h - 1},
             {x, y + h - 2},
             {x + w - 1, y + h - 1},
             {x + w - 2, y + h - 1},
             {x + w - 1, y + h - 2}}};
}
// One memory context for every card painted (on the GUI thread): only the picture selected
// into it changes.
CDC& CardContext() {
    // Created once, compatible with the screen, and shared by every PaintCard call. The last
    // bitmap painted stays selected into it after PaintCard returns.
    static CDC memory;
    static const bool made = memory.CreateCompatibleDC(nullptr);
    (void)made;
    return memory;
}
} // namespace

// Reads the 12 pixels that CornerPixels lists. PaintCard saves them before the card's square
// bitmap covers them and puts them back afterwards, so the table still shows at the card's rounded
// corners.
void Main::ReadCorners(CDC* dc, int x, int y, COLORREF colours[12]) {
    const auto pixels = CornerPixels(x, y, CardWidth, CardHeight);
    dc->GetPixels(pixels.data(), int(pixels.size()), colours);
}

void Main::RestoreCorners(CDC* dc, int x, int y, const COLORREF colours[12]) {
    const auto pixels = CornerPixels(x, y, CardWidth, CardHeight);
    dc->SetPixels(pixels.data(), int(pixels.size()), colours);
}

// Corners are read from dc before the blit and restored after it. Swapping these steps would save
// the card's own corner pixels instead of the table's. A null bitmap, or one with no handle,
// leaves dc unchanged.
void Main::PaintCard(CDC* dc, const CBitmap* bitmap, POINT at, bool inverted) {
    if (!bitmap || !bitmap->GetSafeHandle()) return; // no picture: nothing to paint
    COLORREF corners[12];
    ReadCorners(dc, at.x, at.y, corners);
    CDC& memory = CardContext();
    memory.SelectObject(const_cast<CBitmap*>(bitmap));
    // With inverted, NOTSRCCOPY paints every colour of the card inverted; otherwise SRCCOPY copies
    // it as is.
    dc->BitBlt(at.x, at.y, CardWidth, CardHeight, &memory, 0, 0, inverted ? NOTSRCCOPY : SRCCOPY);
    RestoreCorners(dc, at.x, at.y, corners);
}

// Seats outside 1 to 4 draw nothing. The shadow parts use 88% of the table colour, so a table of
// (0, 128, 0) gives a shadow of (0, 112, 0).
void Main::DrawStrelka(CDC* dc, int seat) {
    if (seat < 1 || seat > 4) return;
    // A two-player game shows its opponent's arrow at the top.
    int shape = seat == 2 && BrIgrachi == 2 ? 3 : seat;
    POINT anchor = StrelkaXY[std::size_t(shape)];
    CPen shadowPen(PS_SOLID, 1, Scaled(R[2], G[2], B[2], 0.88));
    CBrush shadowBrush(Scaled(R[2], G[2], B[2], 0.88));
    for (const ArrowPart& part : Arrow(shape)) {
        std::vector<POINT> points;
        for (POINT p : part.points)
            points.push_back({anchor.x + p.x, anchor.y + p.y});
        switch (part.paint) {
        case Paint::Shadow:
            dc->SelectObject(&shadowBrush);
            dc->SelectObject(&shadowPen);
            break;
        case Paint::Grey90:
            dc->SelectObject(&BrushGrey90);
            dc->SelectObject(&PenGrey90);
            break;
        case Paint::Grey70:
            dc->SelectObject(&BrushGrey70);
            dc->SelectObject(&PenGrey70);
            break;
        case Paint::Grey80:
        case Paint::LineGrey80:
            dc->SelectObject(&BrushGrey80);
            dc->SelectObject(&PenGrey80);
            break;
        }
        // A LineGrey80 part is drawn with the grey 80 pen from its first point to its second, and
        // never filled.
        if (part.paint == Paint::LineGrey80) {
            dc->MoveTo(points[0]);
            dc->LineTo(points[1]);
        } else {
            dc->Polygon(points.data(), int(points.size()));
        }
    }
    // The local pen and brush are no longer selected when they are released here.
}

// The flight starts from the slot's current KartiXY and not from `from`, which only sets the
// direction. The longer axis advances AnimationSpeed pixels per step and the shorter one
// proportionally. For example, from (0, 0) to (300, 100) at speed 40 gives StepX 40 and StepY
// 13.33. Equal distances take the second branch. A slot out of range starts nothing.
void Main::StartCardMove(POINT from, POINT to, int slot) {
    if (slot < 0 || slot >= int(KartiXY.size())) return;
    MoveX = float(KartiXY[std::size_t(slot)].x);
    MoveY = float(KartiXY[std::size_t(slot)].y);
    TargetX = to.x;
    TargetY = to.y;
    MoveSlot = slot;
    // Marks a flight as under way; LandCard clears it.
    MoveFlag = 1;
    const float dx = float(to.x - from.x);
    const float dy = float(to.y - from.y);
    const float s = float(AnimationSpeed);
    // When from equals to, both branches are skipped and the card never moves.
    StepX = StepY = 0;
    if (std::fabs(dy) < std::fabs(dx)) {
        StepX = dx > 0 ? s : -s;
        StepY = s * dy / std::fabs(dx);
    } else if (dy != 0) {
        StepY = dy > 0 ? s : -s;
        StepX = s * dx / std::fabs(dy);
    }
}

// Plays the card sound, then snaps the slot to the exact target. This drops any error the float
// steps built up, so MoveSlot must still hold the slot that StartCardMove stored.
void Main::LandCard() {
    if (Zvuk == 1) Sound.Play(0, "center", Stereo, 0);
    MoveFlag = 0;
    KartiXY[std::size_t(MoveSlot)] = {TargetX, TargetY};
}
