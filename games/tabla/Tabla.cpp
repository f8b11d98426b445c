// The backgammon board: set-up of its geometry, the start of a game, and its painting.
#include "Tabla.h"

#include "Cursor.h"
#include "HostName.h"
#include "Profile.h"

#include <cstdlib>

namespace {
const char* kOptions = "Options";

// Vertex list of the board picture, read only in runs by DrawRun. 22-24 is a bottom triangle and
// 25-27 a top triangle; each is stepped across by kPointOffsets. 28-35 is an eight-sided shape
// around (261, 258). The four-point runs are frame bevels. Runs overlap (0-3 and 2-5, for
// example), so moving one vertex can change two shapes.
constexpr POINT kOutline[44] = {
    {389, 16},  {379, 26},  {140, 26},  {130, 16},  {130, 499}, {140, 489}, {140, 26},  {143, 30},
    {143, 489}, {140, 489}, {140, 26},  {143, 30},  {379, 30},  {379, 26},  {379, 26},  {389, 16},
    {389, 499}, {379, 489}, {379, 489}, {389, 499}, {130, 499}, {140, 489}, {144, 489}, {164, 327},
    {183, 489}, {144, 30},  {164, 192}, {183, 30},  {221, 258}, {255, 263}, {261, 295}, {267, 263},
    {301, 258}, {267, 252}, {261, 220}, {255, 252}, {130, 499}, {132, 503}, {391, 503}, {389, 499},
    {389, 499}, {391, 503}, {391, 20},  {389, 16},
};
// The x offsets of the twelve point triangles.
constexpr int kPointOffsets[12] = {0, 39, 78, 117, 156, 195, 261, 300, 339, 378, 417, 456};
// The right half of the board repeats the left half this far to the right.
constexpr int kShift = 261;

// Pips of a die face on a 16 x 16 square: centres as (column, row) of a 3 x 3 grid.
struct Pips {
    int count;
    // Only the first `count` rows are read; the remaining rows stay zero.
    int cells[6][2];
};
// Indexed by face value. Entry 0 is blank and is never drawn, because MakeDieFace is only called
// with 1-6 and DrawDice clamps other values to 6.
constexpr Pips kFaces[7] = {
    {0, {}},
    {1, {{1, 1}}},
    {2, {{0, 0}, {2, 2}}},
    {3, {{0, 0}, {1, 1}, {2, 2}}},
    {4, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
    {5, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}},
    {6, {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}},
};

// A die face: white square, black border, black 2 x 2 pips.
void MakeDieFace(CBitmap& bitmap, int face) {
    bitmap.CreateCompatibleBitmap(nullptr, 16, 16);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 0, 0));
    dc.FillSolidRect(1, 1, 14, 14, RGB(255, 255, 255));
    for (int i = 0; i < kFaces[face].count; ++i) {
        // Grid column or row c maps to pixel 3 + 4c, that is 3, 7 or 11. Face 1's single cell (1,
        // 1) therefore puts a 2 x 2 pip at (7, 7)-(8, 8), the middle of the 14 x 14 white area.
        const int x = 3 + 4 * kFaces[face].cells[i][0], y = 3 + 4 * kFaces[face].cells[i][1];
        dc.FillSolidRect(x, y, 2, 2, RGB(0, 0, 0));
    }
    // The bitmap must be deselected before the DC goes away, because DrawDice selects it into
    // another memory DC later.
    dc.SelectObject(old);
}

// Draws one closed polygon from `count` consecutive outline vertices starting at `first`, shifted
// right by dx. `count` must not exceed 8, the size of the buffer; the longest run drawn is eight.
void DrawRun(CDC* dc, const std::array<int, 60>& xs, const std::array<int, 60>& ys, int first, int count,
             int dx) {
    POINT points[8];
    for (int i = 0; i < count; ++i)
        points[i] = {xs[std::size_t(first + i)] + dx, ys[std::size_t(first + i)]};
    dc->Polygon(points, count);
}
} // namespace

Tabla::Tabla() = default;

Tabla::~Tabla() = default;

void Tabla::InitSp() {
    Local = 1;
    Online = 0;
    InitTabla();
}

void Tabla::InitOP(int isServer) {
    IsServer = BYTE(isServer != 0);
    Online = 1;
    InitTabla();
}

// Runs once per game start, after InitSp or InitOP has set Local or Online. It builds every
// geometry table and then calls InitGame, which reads m_slots.
void Tabla::InitTabla() {
    LoadSettings();
    NameXY[1] = {660, 470};
    NameXY[2] = {660, 30};
    BrIgrachi = 2;
    // Only a local game takes names from the profile, falling back to the given defaults. Online,
    // Name is left as it is.
    if (Local == 1) {
        Name[1] = platform::GetProfileString(kOptions, "Name[1]", platform::HostName(9));
        Name[2] = platform::GetProfileString(kOptions, "Name[2]", "Computer2");
    }
    m_cursor = LoadCursorResource(312);

    m_pointPen.CreatePen(PS_SOLID, 1, RGB(80, 65, 30));
    m_blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_framePen.CreatePen(PS_SOLID, 1, RGB(60, 36, 2));
    m_darkPen.CreatePen(PS_SOLID, 1, RGB(40, 40, 40));
    m_lightPoolPen.CreatePen(PS_SOLID, 1, RGB(180, 186, 193));
    m_darkPoolPen.CreatePen(PS_SOLID, 1, RGB(85, 85, 85));
    m_frameBrush.CreateSolidBrush(RGB(110, 64, 0));
    m_boardBrush.CreateSolidBrush(RGB(110, 80, 0));
    m_pointBrush.CreateSolidBrush(RGB(180, 180, 80));
    m_lightPoolBrush.CreateSolidBrush(RGB(225, 230, 235));
    m_darkPoolBrush.CreateSolidBrush(RGB(40, 40, 40));

    m_dragArea = CRect(157, 42, 626, 477);
    for (std::size_t i = 0; i < std::size(kOutline); ++i) {
        m_outlineX[i] = kOutline[i].x;
        m_outlineY[i] = kOutline[i].y;
    }
    // Hit rectangles of the 24 points, each 39 pixels wide. Points 0-11 run left to right along
    // the top; points 12-23 run right to left along the bottom. For example, k = 0 gives point 12
    // at x 601-640 and point 17 at x 406-445.
    for (int k = 0; k < 6; ++k) {
        m_rects[std::size_t(k)] = CRect(144 + 39 * k, 30, 183 + 39 * k, 245);
        m_rects[std::size_t(k + 6)] = CRect(406 + 39 * k, 30, 445 + 39 * k, 245);
        m_rects[std::size_t(k + 12)] = CRect(601 - 39 * k, 270, 640 - 39 * k, 488);
        m_rects[std::size_t(k + 18)] = CRect(339 - 39 * k, 270, 378 - 39 * k, 488);
    }
    // The two strips left of the frame, below and above the middle. The computer's bear-off drop
    // lands in 25.
    m_rects[24] = CRect(0, 270, 130, 488);
    m_rects[25] = CRect(0, 30, 130, 245);

    // Each place has 8 stacking slots with two layers; layer 1 sits 2 pixels up and left of layer
    // 0. Top points stack downward from y 42 and bottom points upward from y 476, in steps of 27.
    // For example, point 0 runs from (164, 42) at slot 0 to (164, 231) at slot 7.
    for (int s = 0; s < 8; ++s) {
        auto layer0 = [&](int place) -> POINT {
            if (place < 6) return {164 + 39 * place, 42 + 27 * s};
            if (place < 12) return {426 + 39 * (place - 6), 42 + 27 * s};
            if (place < 18) return {621 - 39 * (place - 12), 476 - 27 * s};
            if (place < 24) return {359 - 39 * (place - 18), 476 - 27 * s};
            if (place == kBar1) return {114, 42 + 27 * s};
            return {114, 476 - 27 * s};
        };
        for (int place = 0; place <= kBar2; ++place) {
            const POINT p = layer0(place);
            m_slots[std::size_t(place)][std::size_t(s)][0] = p;
            m_slots[std::size_t(place)][std::size_t(s)][1] = {p.x - 2, p.y - 2};
        }
        // The trays are negated copies of point 23's and point 0's slots. They lie outside the
        // window and differ from every board slot, since all board slots have positive
        // coordinates. A borne-off checker's position therefore still names its tray.
        for (int layer = 0; layer < 2; ++layer) {
            const POINT p23 = m_slots[23][std::size_t(s)][std::size_t(layer)];
            const POINT p0 = m_slots[0][std::size_t(s)][std::size_t(layer)];
            m_slots[kTray1][std::size_t(s)][std::size_t(layer)] = {-p23.x, -p23.y};
            m_slots[kTray2][std::size_t(s)][std::size_t(layer)] = {-p0.x, -p0.y};
        }
    }
    // Centres of the two dice. DrawDice and InvalidateDice treat each one as the middle of a 16 x
    // 16 square.
    m_dicePos = {POINT{261, 258}, POINT{523, 258}};
    for (int face = 1; face <= 6; ++face)
        MakeDieFace(m_diceBmp[std::size_t(face)], face);
    InitGame();
}

void Tabla::InitGame() {
    if (Online == 1) {
        // The server draws the starter when the opponent is seated and tells both sides
        // (letter b); until then neither side moves.
        KoiENaRed = 0;
    } else {
        // Two sides only: the rare third draw counts for player 1, which makes the draw even.
        const int starter = RandKoiZapochva(BrIgrachi);
        KoiENaRed = starter == 2 ? 2 : 1;
    }
    m_rolled = false;
    m_painted = false;
    m_gameOver = false;
    m_dragPool = -1;
    // Dice show 6-6 until a roll. An all-zero m_moves means no move is available, because every
    // rule skips moves below 1.
    m_dice = {6, 6};
    m_moves = {};
    struct Start {
        int first, last, place;
        std::array<int, 5> slots;
    };
    // Rows are (first checker, last checker, place, slot of each checker). Player 1 starts with 2
    // checkers on point 0, 5 on 11, 3 on 16 and 5 on 18. Player 2 starts with 2 on 23, 5 on 12, 3
    // on 7 and 5 on 5. All checkers start on layer 0.
    static constexpr Start kStart[] = {
        {0, 1, 0, {0, 1}},      {2, 6, 11, {0, 1, 2, 3, 4}},
        {7, 9, 16, {0, 1, 2}},  {10, 14, 18, {0, 1, 2, 3, 4}},
        {15, 16, 23, {1, 0}},   {17, 21, 12, {4, 3, 2, 1, 0}},
        {22, 24, 7, {0, 1, 2}}, {25, 29, 5, {0, 1, 2, 3, 4}},
    };
    for (const Start& s : kStart)
        for (int pool = s.first; pool <= s.last; ++pool)
            m_poolRest[std::size_t(pool)] =
                m_slots[std::size_t(s.place)][std::size_t(s.slots[std::size_t(pool - s.first)])][0];
    // m_poolRest is where a checker rests and m_poolPos is where it is drawn. The two start out
    // equal.
    m_poolPos = m_poolRest;
    Title = "Kardelo: " + LanguageText("Backgammon") + " " + GetVersion() + " ";
}

// --- Drawing

void Tabla::Draw(CDC* dc) {
    // Painting order: board, triangles, centre shapes, bevels, dice, checkers. The run-18 frame
    // pieces come after the checkers so that they lie over them. Names come last.
    CBrush* oldBrush = dc->SelectObject(&m_boardBrush);
    dc->Rectangle(140, 26, 642, 491);
    dc->SelectObject(&m_pointBrush);
    CPen* oldPen = dc->SelectObject(&m_pointPen);
    // Twelve bottom triangles and then twelve top triangles. The offsets skip 66 pixels between
    // the sixth and seventh triangle, across the middle.
    for (int dx : kPointOffsets)
        DrawRun(dc, m_outlineX, m_outlineY, 22, 3, dx);
    for (int dx : kPointOffsets)
        DrawRun(dc, m_outlineX, m_outlineY, 25, 3, dx);
    DrawRun(dc, m_outlineX, m_outlineY, 28, 8, 0);
    DrawRun(dc, m_outlineX, m_outlineY, 28, 8, kShift);

    dc->SelectObject(&m_framePen);
    dc->SelectObject(&m_frameBrush);
    static constexpr std::pair<int, int> kBevels[] = {
        {10, kShift}, {2, 0},       {0, 0},  {6, 0},       {0, kShift}, {2, kShift}, {6, kShift},
        {14, 0},      {14, kShift}, {36, 0}, {36, kShift}, {40, 0},     {40, kShift}};
    DrawRun(dc, m_outlineX, m_outlineY, 10, 4, 0);
    for (const auto& [first, dx] : kBevels)
        DrawRun(dc, m_outlineX, m_outlineY, first, 4, dx);
    DrawDice(dc);
    DrawPools(dc);
    dc->SelectObject(&m_framePen);
    dc->SelectObject(&m_frameBrush);
    DrawRun(dc, m_outlineX, m_outlineY, 18, 4, 0);
    DrawRun(dc, m_outlineX, m_outlineY, 18, 4, kShift);
    DrawNames(dc);
    // Hands the caller's DC back with its original pen and brush.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void Tabla::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    CPen* old = dc->SelectObject(&m_blackPen);
    // Only seats 1 and 2 have name positions.
    for (int i = 1; i <= BrIgrachi && i <= 2; ++i)
        dc->TextOut(NameXY[std::size_t(i)].x, NameXY[std::size_t(i)].y, Name[std::size_t(i)]);
    dc->SelectObject(old);
}

void Tabla::DrawDice(CDC* dc) {
    CDC memory;
    memory.CreateCompatibleDC(dc);
    for (std::size_t i = 0; i < 2; ++i) {
        // A die value outside 1-6, such as 0, is shown as a six.
        const int face = m_dice[i] >= 1 && m_dice[i] <= 6 ? m_dice[i] : 6;
        CBitmap* old = memory.SelectObject(&m_diceBmp[std::size_t(face)]);
        dc->BitBlt(m_dicePos[i].x - 8, m_dicePos[i].y - 8, 16, 16, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
}

// Checkers are painted only where their drawn position equals a slot exactly. The dragged checker
// is painted last, on top of the others.
void Tabla::DrawPools(CDC* dc) {
    CPen* oldPen = dc->GetCurrentPen();
    CBrush* oldBrush = dc->GetCurrentBrush();
    // Three ellipses per checker: a body that reaches 16 pixels below the centre to show a rim, a
    // 30 x 28 face over it, and a 16 x 14 inner ring. The colours depend on the owner.
    auto drawPool = [&](int pool) {
        const POINT c = m_poolPos[std::size_t(pool)];
        if (PlayerOf(pool) == 1) {
            dc->SelectObject(&m_darkPoolPen);
            dc->SelectObject(&m_darkPoolBrush);
        } else {
            dc->SelectObject(&m_lightPoolPen);
            dc->SelectObject(&m_lightPoolBrush);
        }
        dc->Ellipse(c.x - 15, c.y - 12, c.x + 15, c.y + 16);
        dc->Ellipse(c.x - 15, c.y - 14, c.x + 15, c.y + 14);
        dc->Ellipse(c.x - 8, c.y - 7, c.x + 8, c.y + 7);
    };
    auto at = [&](POINT slot, int first, int last, bool skipDrag) {
        for (int pool = first; pool <= last; ++pool) {
            if (skipDrag && pool == m_dragPool) continue;
            const POINT p = m_poolPos[std::size_t(pool)];
            if (p.x == slot.x && p.y == slot.y) drawPool(pool);
        }
    };
    // Each place is painted from the top of the screen down: top points from slot 0 and bottom
    // points from slot 7. Within a slot, layer 0 is painted before layer 1. A checker lower on
    // screen, or on the second layer, therefore overlaps the one painted before it.
    auto place = [&](int point, bool downward, bool light, bool dark) {
        for (int i = 0; i < 8; ++i) {
            const int s = downward ? 7 - i : i;
            for (int layer = 0; layer < 2; ++layer) {
                const POINT slot = m_slots[std::size_t(point)][std::size_t(s)][std::size_t(layer)];
                if (light) at(slot, 15, 29, false);
                if (dark) at(slot, 0, 14, true);
            }
        }
    };
    for (int point = 0; point < 12; ++point)
        place(point, false, true, true);
    for (int point = 12; point < 24; ++point)
        place(point, true, true, true);
    // Each bar only holds its own player's colour. The trays are never passed in, so borne-off
    // checkers are not painted.
    place(kBar2, true, true, false);
    place(kBar1, false, false, true);
    if (m_dragPool >= 0 && m_dragPool < kPools) {
        // Always in player 1's colours: only the local player drags.
        const POINT c = m_poolPos[std::size_t(m_dragPool)];
        dc->SelectObject(&m_darkPoolPen);
        dc->SelectObject(&m_darkPoolBrush);
        dc->Ellipse(c.x - 15, c.y - 12, c.x + 15, c.y + 16);
        dc->Ellipse(c.x - 15, c.y - 14, c.x + 15, c.y + 14);
        dc->Ellipse(c.x - 8, c.y - 7, c.x + 8, c.y + 7);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

// Does nothing until a view is known through SetView or OnTimer1. FALSE asks for no background
// erase.
void Tabla::InvalidateDice() {
    if (!m_view) return;
    for (const POINT& p : m_dicePos) {
        const CRect square(p.x - 8, p.y - 8, p.x + 8, p.y + 8);
        m_view->InvalidateRect(&square, FALSE);
    }
}

void Tabla::Invalidate34(POINT c) {
    if (!m_view) return;
    // 17 pixels either side covers a checker's ellipses, which reach from 14 above to 16 below the
    // centre and 15 to each side.
    const CRect square(c.x - 17, c.y - 17, c.x + 17, c.y + 17);
    m_view->InvalidateRect(&square, FALSE);
}

// The bounding box of all 16 slot positions, widened by a checker's extent. For point 0, x runs
// 162-164 and y runs 40-231, giving (145, 23)-(181, 248). Trays are out of range, so they are
// never invalidated here.
void Tabla::InvalidatePlace(int place) {
    // The whole column of the place's slots, checkers included.
    if (!m_view || place < 0 || place > kBar2) return;
    CRect column(m_slots[std::size_t(place)][0][0].x, m_slots[std::size_t(place)][0][0].y,
                 m_slots[std::size_t(place)][0][0].x, m_slots[std::size_t(place)][0][0].y);
    for (const auto& slot : m_slots[std::size_t(place)])
        for (const POINT& p : slot) {
            column.left = std::min(column.left, int(p.x)), column.right = std::max(column.right, int(p.x));
            column.top = std::min(column.top, int(p.y)), column.bottom = std::max(column.bottom, int(p.y));
        }
    column.InflateRect(17, 17);
    m_view->InvalidateRect(&column, FALSE);
}

// Records the view for later invalidations. It forces one full repaint per game, because InitGame
// clears m_painted.
void Tabla::OnTimer1(CWnd* view) {
    m_view = view;
    if (m_painted) return;
    m_painted = true;
    if (m_view) m_view->Invalidate(FALSE);
}

// Shows the normal cursor unless it is player 1's turn in a running game. After the roll, being
// within 15 pixels of one of checkers 0-14 (a square, not a circle) gives m_cursor while dragging
// and CursorPlay otherwise. Before the roll, only the two 16 x 16 dice squares give CursorPlay.
HCURSOR Tabla::ChooseCursor(POINT point, const Main& shell) const {
    if (KoiENaRed != 1 || m_gameOver) return shell.CursorNormal;
    if (m_rolled) {
        for (int pool = 0; pool < 15; ++pool) {
            const POINT c = m_poolPos[std::size_t(pool)];
            if (std::abs(point.x - c.x) < 15 && std::abs(point.y - c.y) < 15)
                return m_dragPool >= 0 ? m_cursor : shell.CursorPlay;
        }
        return shell.CursorNormal;
    }
    for (const POINT& d : m_dicePos)
        if (std::abs(point.x - d.x) < 8 && std::abs(point.y - d.y) < 8) return shell.CursorPlay;
    return shell.CursorNormal;
}
