/*
 * Draws the back designs of the six back groups, each as a 71 x 96 picture. Draw checks the group
 * and design numbers against the counts in cardart::kBackGroups, fills a white card, clips to a
 * rounded panel inside a 4-pixel border, and calls the group's drawer from kGroups. It then
 * outlines the card edge. Each drawer switches on the design number and combines shared helpers:
 * suit and star outlines returned as QPainterPath, and scene pieces (roses, film strips, clappers,
 * cars) painted straight onto the QPainter. All randomness comes from Scatter with fixed seeds, so
 * every run places the same dots. Helpers that use save/restore leave the transform as they found
 * it, but pen and brush changes stay in force for whatever the caller draws next.
 */
#include "generator/BackPainter.h"

#include "BackGroups.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Same card size as the face pictures; Draw makes its canvas exactly this size.
constexpr int kWidth = 71;
constexpr int kHeight = 96;
// The design panel inside the white border.
const QRectF kPanel(4, 4, 63, 88);
// The panel runs from 4 to 67 across and 4 to 92 down, so its centre is (35.5, 48); the scene
// drawers place their main motif here.
const QPointF kCentre = kPanel.center();

// A small fixed-seed generator, so that every build draws the same pictures.
class Scatter {
  public:
    // Xorshift needs a nonzero state, because a zero state stays zero forever. The +1 turns seed 0
    // into state 1, and the odd multiplier spreads nearby seeds such as 11 and 12 far apart.
    explicit Scatter(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // A 32-bit xorshift step with shifts 13, 17 and 5; the unsigned type keeps every shift and xor
    // within 32 bits.
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing by 2^32 maps the state into [0, 1), because the largest 32-bit value is one
        // less than the divisor.
        return double(m_state) / 4294967296.0;
    }
    // A linear stretch of Next: Range(0, 63) with Next giving 0.5 returns 31.5. Each call consumes
    // one step, so the order of calls fixes which value lands where.
    double Range(double low, double high) { return low + (high - low) * Next(); }

  private:
    // The only state; two generators built from the same seed replay the same sequence.
    std::uint32_t m_state;
};

// --- Shapes, drawn around a centre at a given size ---------------------------------------

QPainterPath Heart(QPointF c, double size) {
    QPainterPath path;
    // Maps unit offsets to pixels, with y growing downward: with size 9, at(0, 0.45) is 4.05
    // pixels below c.
    auto at = [&](double x, double y) { return c + QPointF(x * size, y * size); };
    // The outline starts at the bottom point. Two mirrored cubics meet at the notch at (0, -0.2)
    // and end back at the start, so the heart points down and no closeSubpath is needed.
    path.moveTo(at(0, 0.45));
    path.cubicTo(at(-0.62, 0.02), at(-0.52, -0.52), at(0, -0.2));
    path.cubicTo(at(0.52, -0.52), at(0.62, 0.02), at(0, 0.45));
    return path;
}

QPainterPath Spade(QPointF c, double size) {
    QPainterPath path;
    // Same unit mapping as Heart: the tip sits half a size above c and the base half a size below.
    auto at = [&](double x, double y) { return c + QPointF(x * size, y * size); };
    path.moveTo(at(0, -0.5));
    // One lobe bends from the tip down to the stem top at (0.04, 0.18); the three lines draw the
    // flared stem, 0.36 size wide at the base, before the mirrored lobe returns to the tip.
    path.cubicTo(at(0.6, -0.05), at(0.52, 0.42), at(0.04, 0.18));
    path.lineTo(at(0.18, 0.5));
    path.lineTo(at(-0.18, 0.5));
    path.lineTo(at(-0.04, 0.18));
    path.cubicTo(at(-0.52, 0.42), at(-0.6, -0.05), at(0, -0.5));
    return path;
}

QPainterPath Diamond(QPointF c, double size) {
    QPainterPath path;
    // The diamond is as tall as size and 0.72 size wide: size 30 gives 30 by 21.6 pixels.
    path.moveTo(c + QPointF(0, -0.5 * size));
    path.lineTo(c + QPointF(0.36 * size, 0));
    path.lineTo(c + QPointF(0, 0.5 * size));
    path.lineTo(c + QPointF(-0.36 * size, 0));
    path.closeSubpath();
    return path;
}

QPainterPath Club(QPointF c, double size) {
    QPainterPath path;
    // Each of the three lobes has radius 0.22 size: one above the centre and two beside and
    // slightly below it.
    const double r = 0.22 * size;
    path.addEllipse(c + QPointF(0, -0.24 * size), r, r);
    path.addEllipse(c + QPointF(-0.24 * size, 0.06 * size), r, r);
    path.addEllipse(c + QPointF(0.24 * size, 0.06 * size), r, r);
    QPainterPath stem;
    // The stem is a trapezoid widening from 0.1 size at the centre to 0.36 size at the base.
    stem.moveTo(c + QPointF(-0.05 * size, 0));
    stem.lineTo(c + QPointF(0.05 * size, 0));
    stem.lineTo(c + QPointF(0.18 * size, 0.5 * size));
    stem.lineTo(c + QPointF(-0.18 * size, 0.5 * size));
    stem.closeSubpath();
    // With winding fill, the areas where circles overlap count as inside, so united returns one
    // solid club outline instead of one with holes.
    path.setFillRule(Qt::WindingFill);
    return path.united(stem);
}

// Builds 2 x points vertices, alternating outer and inner radius, one step of pi / points apart.
// The -pi/2 puts the first outer point straight up: with 4 points, outer tips sit up, right, down
// and left, and inner corners sit on the diagonals.
QPainterPath Star(QPointF c, double outer, double inner, int points, double turn = 0) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        const QPointF p = c + QPointF(r * std::cos(angle), r * std::sin(angle));
        // The first vertex starts the path and every later one extends it.
        i ? path.lineTo(p) : path.moveTo(p);
    }
    path.closeSubpath();
    return path;
}

// Uses fillPath, so it paints without touching the painter's pen or brush.
void Fill(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.fillPath(path, colour);
}

// A rose seen from above: petals as a spiral of arcs, with two leaves.
void Rose(QPainter& p, QPointF c, double r, const QColor& petal, bool leaves = true) {
    // Leaves come first so that the flower disc covers their inner ends.
    if (leaves) {
        const QColor leaf(40, 120, 50);
        for (int side : {-1, 1}) {
            p.save();
            // Each leaf is centred 0.95 r to one side and 0.55 r below the centre, then tilted 35
            // degrees the mirrored way per side.
            p.translate(c + QPointF(side * r * 0.95, r * 0.55));
            p.rotate(side * 35);
            QPainterPath path;
            // A lens shape 1.2 r long and 0.45 r thick, built from two quadratic curves.
            path.moveTo(-r * 0.6, 0);
            path.quadTo(0, -r * 0.45, r * 0.6, 0);
            path.quadTo(0, r * 0.45, -r * 0.6, 0);
            p.fillPath(path, leaf);
            // Draws the leaf's midrib in a darker green.
            p.setPen(QPen(leaf.darker(150), 0.6));
            p.drawLine(QPointF(-r * 0.5, 0), QPointF(r * 0.5, 0));
            p.restore();
        }
    }
    // Dark at the middle and lighter at the rim, so the disc looks cupped.
    QRadialGradient shade(c, r);
    shade.setColorAt(0, petal.darker(140));
    shade.setColorAt(1, petal.lighter(115));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // The width scales with r but never drops below 0.7: r 15 gives 1.67, r 5 gives 0.7.
    p.setPen(QPen(petal.darker(180), std::max(0.7, r / 9), Qt::SolidLine, Qt::RoundCap));
    // Five arcs, each smaller by 0.17 r (r 15 gives radii 13.5, 10.95, 8.4, 5.85, 3.3). Each
    // starts 110 degrees further round and spans 200 degrees, so the curls form a spiral.
    for (int i = 0; i < 5; ++i) {
        const double rr = r * (0.9 - i * 0.17);
        const QRectF box(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr);
        // QPainter arc angles are in sixteenths of a degree, hence the factors of 16.
        p.drawArc(box, (i * 110 + 20) * 16, 200 * 16);
    }
}

// A strip of film: dark band, sprocket holes along both edges, pale frames between.
void FilmStrip(QPainter& p, QPointF from, QPointF to, double width, const QColor& film, const QColor& frame) {
    const QLineF axis(from, to);
    p.save();
    // Moves the origin to the start and turns the x axis to run along the strip. QLineF::angle
    // counts counter-clockwise on screen, so it is negated. A strip from (11, 4) to (11, 92) has
    // angle 270, and the x axis ends up pointing down with length 88.
    p.translate(from);
    p.rotate(-axis.angle());
    const double length = axis.length();
    // The band is centred on the axis, spanning width / 2 on each side.
    p.fillRect(QRectF(0, -width / 2, length, width), film);
    // Holes scale with width: width 14 gives 1.82-pixel holes, 2.37 long, repeating every 4.73,
    // each inset 0.6 hole from its edge.
    const double hole = width * 0.13;
    for (double x = hole; x < length; x += hole * 2.6) {
        p.fillRect(QRectF(x, -width / 2 + hole * 0.6, hole * 1.3, hole), Qt::white);
        p.fillRect(QRectF(x, width / 2 - hole * 1.6, hole * 1.3, hole), Qt::white);
    }
    // Frames are 0.52 width tall (7.28 for width 14), 1.15 times that wide, and step 1.35 times
    // that. A new frame starts only while its start plus 1.1 heights is still short of the length.
    const double frameHeight = width * 0.52;
    for (double x = width * 0.1; x + frameHeight * 1.1 < length; x += frameHeight * 1.35)
        p.fillRect(QRectF(x, -frameHeight / 2, frameHeight * 1.15, frameHeight), frame);
    p.restore();
}

// A clapperboard: slate with a striped stick opened at an angle.
void Clapper(QPainter& p, QPointF c, double size, const QColor& slate, const QColor& stripe,
             double open = 18) {
    // The board is size wide and 0.72 size tall. It is shifted down 0.1 size, so that centring on
    // c leaves room for the sticks above.
    const double w = size, h = size * 0.72;
    const QRectF board(c.x() - w / 2, c.y() - h / 2 + size * 0.1, w, h);
    p.setPen(Qt::NoPen);
    p.fillRect(board, slate);
    p.setPen(QPen(QColor(230, 230, 230), std::max(0.6, size / 40)));
    // Two horizontal rules at 0.5 and 0.8 of the board height, inset 8% from each side.
    for (int i = 1; i <= 2; ++i) {
        const double y = board.top() + board.height() * (0.2 + 0.3 * i);
        p.drawLine(QPointF(board.left() + w * 0.08, y), QPointF(board.right() - w * 0.08, y));
    }
    // A vertical divider from the middle rule down to near the bottom.
    p.drawLine(QPointF(c.x(), board.top() + h * 0.5), QPointF(c.x(), board.bottom() - h * 0.08));
    const double stickHeight = size * 0.2;
    // Draws one stick hinged at the board's top-left corner and turned counter-clockwise by angle
    // degrees. The bar sits just above local y = 0.
    auto stick = [&](double angle) {
        p.save();
        p.translate(board.left(), board.top());
        p.rotate(-angle);
        const QRectF bar(0, -stickHeight, w, stickHeight);
        p.fillRect(bar, slate);
        // The clip keeps the slanted stripe bands inside the bar. The restore at the end drops the
        // clip along with the transform.
        p.setClipRect(bar);
        p.setPen(Qt::NoPen);
        p.setBrush(stripe);
        // Each band is a parallelogram repeating every 1.6 stick heights. Starting at minus one
        // stick height lets the first band cover the bar's left end.
        for (double x = -stickHeight; x < w; x += stickHeight * 1.6) {
            QPolygonF band{QPointF(x, 0), QPointF(x + stickHeight * 0.8, 0),
                           QPointF(x + stickHeight * 1.6, -stickHeight),
                           QPointF(x + stickHeight * 0.8, -stickHeight)};
            p.drawPolygon(band);
        }
        p.restore();
    };
    // The closed stick lies flat along the board top.
    stick(0);
    p.save();
    // The open stick is lifted by one stick height before its own transform, so it hinges above
    // the closed one and turns by open degrees.
    p.translate(0, -stickHeight);
    stick(open);
    p.restore();
}

// A car seen from the side, facing right, standing on `ground`; the wedge is low and sharp.
void Car(QPainter& p, QPointF ground, double length, const QColor& body, bool wedge) {
    // The height is 0.27 of the length for the wedge and 0.33 otherwise. at maps x from 0 to 1
    // along a length centred on ground.x, and y from 0 to 1 upward from ground. With ground (35.5,
    // 78) and length 60, the car spans x 5.5 to 65.5.
    const double L = length, H = length * (wedge ? 0.27 : 0.33);
    auto at = [&](double x, double y) { return ground + QPointF((x - 0.5) * L, -y * H); };
    QPainterPath path;
    // The wedge is straight lines with a peak at 46% of the length; the other body is three cubics
    // with a rounded cabin.
    if (wedge) {
        path.moveTo(at(0.0, 0.22));
        path.lineTo(at(0.02, 0.62));
        path.lineTo(at(0.3, 0.7));
        path.lineTo(at(0.46, 1.0));
        path.lineTo(at(0.62, 0.96));
        path.lineTo(at(1.0, 0.45));
        path.lineTo(at(1.0, 0.2));
        path.lineTo(at(0.0, 0.2));
    } else {
        path.moveTo(at(0.0, 0.22));
        path.cubicTo(at(-0.01, 0.5), at(0.05, 0.62), at(0.18, 0.64));
        path.cubicTo(at(0.3, 0.98), at(0.52, 1.04), at(0.66, 0.7));
        path.cubicTo(at(0.9, 0.66), at(1.02, 0.55), at(1.0, 0.22));
    }
    path.closeSubpath();
    // The outline uses a darker shade of the body colour, 0.8 wide.
    p.setPen(QPen(body.darker(170), 0.8));
    p.setBrush(body);
    p.drawPath(path);
    // Windows.
    QPainterPath glass;
    if (wedge) {
        glass.moveTo(at(0.36, 0.72));
        glass.lineTo(at(0.47, 0.92));
        glass.lineTo(at(0.6, 0.9));
        glass.lineTo(at(0.72, 0.72));
    } else {
        glass.moveTo(at(0.26, 0.66));
        glass.cubicTo(at(0.32, 0.9), at(0.5, 0.95), at(0.6, 0.68));
    }
    glass.closeSubpath();
    // Windows and wheels are drawn without an outline. This NoPen, and the last brush set below,
    // stay in force after Car returns.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 70));
    p.drawPath(glass);
    // Wheels.
    const double r = H * 0.24;
    for (double x : {0.2, 0.8}) {
        const QPointF hub = at(x, 0.2);
        p.setBrush(QColor(25, 25, 25));
        p.drawEllipse(hub, r, r);
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(hub, r * 0.5, r * 0.5);
    }
}

// Two parallel stripes through the panel at `angle` degrees from vertical.
void RacingStripes(QPainter& p, double angle, const QColor& colour, double width, double gap) {
    p.save();
    // Rotates about the panel centre, clockwise on screen for positive angles.
    p.translate(kCentre);
    p.rotate(angle);
    for (double side : {-1.0, 1.0})
        p.fillRect(QRectF(side * (gap / 2) - (side < 0 ? width : 0), -80, width, 160), colour);
    p.restore();
}

void Checkers(QPainter& p, const QRectF& area, double cell, const QColor& a, const QColor& b) {
    // Cells start at the area's top-left and keep coming while their start is inside. The last row
    // or column can therefore overrun: kPanel with cell 7.875 needs 12 rows, and Draw's clip trims
    // them. Cells where row + col is even get b, so the top-left cell is b.
    for (int row = 0; row * cell < area.height(); ++row)
        for (int col = 0; col * cell < area.width(); ++col)
            p.fillRect(QRectF(area.left() + col * cell, area.top() + row * cell, cell, cell),
                       (row + col) % 2 ? a : b);
}

void Gradient(QPainter& p, const QColor& top, const QColor& bottom) {
    // A vertical gradient over the panel, from top colour to bottom colour.
    QLinearGradient g(kPanel.topLeft(), kPanel.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(kPanel, g);
}

// --- Default: the classic lattice and the harlequin --------------------------------------

void Default(QPainter& p, int design) {
    // Design 1 is the lattice; every other design number draws the harlequin.
    if (design == 1) {
        p.fillRect(kPanel, QColor(24, 52, 140));
        p.setPen(QPen(QColor(120, 160, 235), 0.8));
        // Two families of 45-degree lines, 6 pixels apart, sweeping offsets from -100 to 94 so
        // they cross the whole panel; the clip trims their ends.
        for (double d = -100; d < 100; d += 6) {
            p.drawLine(QPointF(kPanel.left() + d, kPanel.top()),
                       QPointF(kPanel.left() + d + 100, kPanel.top() + 100));
            p.drawLine(QPointF(kPanel.right() - d, kPanel.top()),
                       QPointF(kPanel.right() - d - 100, kPanel.top() + 100));
        }
        p.setPen(QPen(QColor(210, 225, 255), 1.2));
        p.setBrush(Qt::NoBrush);
        // An inner frame inset 3 pixels inside the panel.
        p.drawRoundedRect(kPanel.adjusted(3, 3, -3, -3), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 52, 140));
        // Filling the diamond with the background colour first blanks the lattice inside it. The
        // second pass draws only its outline.
        p.drawPath(Diamond(kCentre, 30));
        p.setPen(QPen(QColor(210, 225, 255), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Diamond(kCentre, 30));
        Fill(p, Star(kCentre, 7, 3, 4), QColor(210, 225, 255));
    } else {
        const QColor red(190, 25, 35), gold(235, 185, 40);
        p.fillRect(kPanel, gold);
        // 63 / 6 and 88 / 6. A Diamond of size h is 0.72 h, about 10.56, wide, so neighbours touch
        // at their points and the gaps between them show the gold background.
        const double w = 10.5, h = 14.67;
        // Rows and columns from -1 to 7 reach past every panel edge, so the pattern has no blank
        // margin.
        for (int row = -1; row <= 7; ++row)
            for (int col = -1; col <= 7; ++col) {
                const QPointF c(kPanel.left() + col * w, kPanel.top() + row * h);
                const QColor colour = (row + col) % 2 ? red : QColor(25, 25, 25);
                // Even rows alternate red and black by row + col. Odd rows are filled gold,
                // blending into the background, but the outline pass below still draws them.
                Fill(p, Diamond(c, h * 1.0), (row % 2 == 0) ? colour : gold);
            }
        p.setPen(QPen(QColor(25, 25, 25), 0.5));
        p.setBrush(Qt::NoBrush);
        for (int row = -1; row <= 7; ++row)
            for (int col = -1; col <= 7; ++col)
                p.drawPath(Diamond(QPointF(kPanel.left() + col * w, kPanel.top() + row * h), h));
        // A jester's cap on a medallion.
        p.setPen(QPen(QColor(25, 25, 25), 1));
        p.setBrush(QColor(250, 240, 215));
        p.drawEllipse(kCentre, 16, 16);
        // Three floppy points: the side ones droop outwards, each ends in a bell.
        const QPointF c = kCentre + QPointF(0, 6);
        // A point runs from `from` over `over` to its tip, and back under `under` to `to`.
        auto flap = [&](QPointF from, QPointF over, QPointF tip, QPointF under, QPointF to,
                        const QColor& colour) {
            QPainterPath path;
            // The quad through over shapes the upper edge to the tip, and the quad through under
            // shapes the lower edge back. Closing the path joins to to from along the cap's base.
            path.moveTo(c + from);
            path.quadTo(c + over, c + tip);
            path.quadTo(c + under, c + to);
            path.closeSubpath();
            p.setBrush(colour);
            p.drawPath(path);
        };
        // The two black side points droop outward to tips at (-14, -2) and (14, -2); the red
        // middle point, drawn last, overlaps them and rises to (0, -17).
        flap(QPointF(-1, 0), QPointF(-6, -17), QPointF(-14, -2), QPointF(-11, -7), QPointF(-10, 0),
             QColor(25, 25, 25));
        flap(QPointF(1, 0), QPointF(6, -17), QPointF(14, -2), QPointF(11, -7), QPointF(10, 0),
             QColor(25, 25, 25));
        flap(QPointF(-6, 0), QPointF(-4, -12), QPointF(0, -17), QPointF(4, -12), QPointF(6, 0), red);
        p.setBrush(gold);
        p.drawRoundedRect(QRectF(c + QPointF(-11, -0.5), QSizeF(22, 4)), 1, 1);
        // The bells sit on the three tips. The black 1-wide pen set above outlines them, as it
        // does the points and band.
        for (QPointF bell : {QPointF(-14, -2), QPointF(0, -17), QPointF(14, -2)})
            p.drawEllipse(c + bell, 2, 2);
    }
}

// --- Windows: six patterns ---------------------------------------------------------------

void Windows(QPainter& p, int design) {
    // The default case handles design 6 and any other number not listed.
    switch (design) {
    case 1: { // Rose: a rose window of quatrefoils.
        p.fillRect(kPanel, QColor(150, 20, 60));
        // The 6 x 8 cells are 10.5 by 11, exactly 63 by 88, and each rosette sits at a cell
        // centre.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col) {
                const QPointF c(kPanel.left() + 5.25 + col * 10.5, kPanel.top() + 5.5 + row * 11);
                // Four petals of radius 2.3, set 2.6 from the centre at 0, 90, 180 and 270
                // degrees.
                for (int k = 0; k < 4; ++k) {
                    const double a = k * M_PI / 2;
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(240, 130, 160));
                    p.drawEllipse(c + QPointF(2.6 * std::cos(a), 2.6 * std::sin(a)), 2.3, 2.3);
                }
                p.setBrush(QColor(255, 220, 120));
                p.drawEllipse(c, 1.3, 1.3);
            }
        break;
    }
    case 2: { // Solitaire1: a green basket weave.
        p.fillRect(kPanel, QColor(20, 90, 45));
        const double cell = 7;
        // With 7-pixel cells, 9 columns fill the width exactly. The 13th row starts at 84 and
        // overruns the panel bottom by 3, and the clip trims it.
        for (int row = 0; row * cell < kPanel.height(); ++row)
            for (int col = 0; col * cell < kPanel.width(); ++col) {
                const QRectF r(kPanel.left() + col * cell, kPanel.top() + row * cell, cell, cell);
                p.setPen(QPen(QColor(10, 55, 25), 0.7));
                p.setBrush((row + col) % 2 ? QColor(70, 165, 90) : QColor(40, 125, 65));
                // Alternate cells are split into two horizontal or two vertical slats, which gives
                // the weave look.
                if ((row + col) % 2)
                    for (int k = 0; k < 2; ++k)
                        p.drawRect(
                            QRectF(r.left() + 0.5, r.top() + 0.5 + k * cell / 2, cell - 1, cell / 2 - 1));
                else
                    for (int k = 0; k < 2; ++k)
                        p.drawRect(
                            QRectF(r.left() + 0.5 + k * cell / 2, r.top() + 0.5, cell / 2 - 1, cell - 1));
            }
        break;
    }
    case 3: { // Castle: night sky, stone wall with battlements and a lit window.
        Gradient(p, QColor(15, 25, 70), QColor(60, 80, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(QPointF(52, 16), 5, 5);
        const QColor stone(150, 140, 125), mortar(90, 85, 75);
        QPainterPath wall;
        const double top = 42;
        // The wall runs from y 42 to the panel bottom. Merlons 6 wide repeat every 10.5 along its
        // top, and a tower 27 by 20 with its own merlons stands in the middle.
        wall.addRect(QRectF(kPanel.left(), top, kPanel.width(), kPanel.bottom() - top));
        for (double x = kPanel.left(); x < kPanel.right(); x += 10.5)
            wall.addRect(QRectF(x, top - 6, 6, 6));
        wall.addRect(QRectF(22, 24, 27, 20));
        for (double x = 22; x < 49; x += 9.5)
            wall.addRect(QRectF(x, 19, 5.5, 5));
        // Winding fill plus simplified merges the overlapping rectangles into one outline. The
        // same outline serves as both the fill and the clip for the mortar.
        wall.setFillRule(Qt::WindingFill);
        p.fillPath(wall.simplified(), stone);
        p.save();
        p.setClipPath(wall.simplified());
        p.setPen(QPen(mortar, 0.6));
        // Courses are 4.5 apart from y 18. Vertical joints every 8 are offset by 4 on odd courses,
        // giving a brick bond. The clip keeps every line on the stone.
        for (int row = 0; row < 20; ++row) {
            const double y = 18 + row * 4.5;
            p.drawLine(QPointF(kPanel.left(), y), QPointF(kPanel.right(), y));
            for (double x = kPanel.left() + (row % 2) * 4; x < kPanel.right(); x += 8)
                p.drawLine(QPointF(x, y), QPointF(x, y + 4.5));
        }
        p.restore();
        QPainterPath gate;
        gate.moveTo(28, 92);
        gate.lineTo(28, 74);
        // The arc's box spans x 28 to 43 with its centre at y 74. It starts at the left point (180
        // degrees) and sweeps clockwise through the top to the right point, which gives a
        // round-topped gate.
        gate.arcTo(QRectF(28, 66, 15, 16), 180, -180);
        gate.lineTo(43, 92);
        p.fillPath(gate, QColor(60, 40, 25));
        p.fillRect(QRectF(33, 30, 5, 7), QColor(255, 210, 90));
        break;
    }
    case 4: { // Solitaire2: blue scales.
        p.fillRect(kPanel, QColor(20, 60, 150));
        const double r = 5.5;
        // Rows are r apart and odd rows shift by r, starting one radius above the panel. Each
        // later row is painted over the one above, so the scales overlap downward.
        for (int row = 0; row < 19; ++row)
            for (int col = -1; col < 8; ++col) {
                const QPointF c(kPanel.left() + col * 2 * r + (row % 2) * r, kPanel.top() - r + row * r);
                // The highlight centre lies 0.6 r below each scale's centre, so the lower part of
                // each scale shows light.
                QRadialGradient g(c + QPointF(0, r * 0.6), r * 1.2);
                g.setColorAt(0, QColor(150, 200, 255));
                g.setColorAt(1, QColor(25, 70, 165));
                p.setPen(QPen(QColor(10, 30, 90), 0.8));
                p.setBrush(g);
                p.drawEllipse(c, r, r);
            }
        break;
    }
    case 5: { // Poker: the four suits on green baize.
        p.fillRect(kPanel, QColor(15, 100, 50));
        int k = 0;
        // 5 columns by 7 rows at 12.6 spacing cover 63 by 88.2. The suit follows (row + col) % 4,
        // so suits repeat along diagonals.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col, ++k) {
                const QPointF c(kPanel.left() + 6.3 + col * 12.6 + (row % 2) * 0,
                                kPanel.top() + 6.3 + row * 12.6);
                const double s = 9;
                switch ((row + col) % 4) {
                case 0:
                    Fill(p, Spade(c, s), QColor(20, 20, 20));
                    break;
                case 1:
                    // The heart is nudged down and enlarged by 10% so that it looks as heavy as
                    // the other suits.
                    Fill(p, Heart(c + QPointF(0, 0.8), s * 1.1), QColor(210, 30, 40));
                    break;
                case 2:
                    Fill(p, Club(c, s), QColor(20, 20, 20));
                    break;
                default:
                    Fill(p, Diamond(c, s), QColor(210, 30, 40));
                    break;
                }
            }
        break;
    }
    default: { // Beach: sun, sea in waves, sand.
        Gradient(p, QColor(120, 190, 250), QColor(200, 235, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 215, 60));
        p.drawEllipse(QPointF(48, 18), 8, 8);
        // Each band is filled from its wavy top edge down to the panel bottom, so later, lower
        // bands cover the earlier ones. The colours step from (20, 100, 190) for band 0 to (70,
        // 175, 130) for band 5.
        for (int band = 0; band < 6; ++band) {
            const double y = 42 + band * 6;
            QPainterPath wave;
            wave.moveTo(kPanel.left(), kPanel.bottom());
            wave.lineTo(kPanel.left(), y);
            // Each wave is 8 pixels long, rising 3 above y and dipping 3 below it. The last wave
            // can pass the right edge, and the closing line goes further right so no gap remains.
            for (double x = kPanel.left(); x < kPanel.right(); x += 8)
                wave.quadTo(x + 2, y - 3, x + 4, y), wave.quadTo(x + 6, y + 3, x + 8, y);
            wave.lineTo(kPanel.right() + 8, kPanel.bottom());
            wave.closeSubpath();
            p.fillPath(wave, QColor(20 + band * 10, 100 + band * 15, 190 - band * 12));
        }
        // The sand is painted last, over the lower waves.
        QPainterPath sand;
        sand.moveTo(kPanel.left(), 80);
        sand.quadTo(35, 72, kPanel.right(), 84);
        sand.lineTo(kPanel.right(), kPanel.bottom());
        sand.lineTo(kPanel.left(), kPanel.bottom());
        p.fillPath(sand, QColor(235, 205, 140));
        break;
    }
    }
}

// --- Erotic: roses and hearts --------------------------------------------------------------

void Erotic(QPainter& p, int design) {
    const QColor red(200, 20, 45), pink(250, 190, 205), wine(110, 10, 35), gold(230, 180, 60);
    switch (design) {
    case 1: // Hearts tiled on pink.
        p.fillRect(kPanel, pink);
        // 6 columns by 8 rows at 10.5 by 11. Odd rows shift half a column, so the hearts
        // interlock.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col)
                Fill(p,
                     Heart(QPointF(kPanel.left() + 5.5 + col * 10.5 + (row % 2) * 5.25 - 2.6,
                                   kPanel.top() + 6 + row * 11),
                           9),
                     (row + col) % 2 ? red : QColor(230, 80, 110));
        break;
    case 2: // One rose on wine red, a border of small hearts.
        p.fillRect(kPanel, wine);
        // Small hearts every 9 pixels, 5 pixels inside the top and bottom edges.
        for (double x = kPanel.left() + 5; x < kPanel.right(); x += 9) {
            Fill(p, Heart(QPointF(x, kPanel.top() + 5), 6), pink);
            Fill(p, Heart(QPointF(x, kPanel.bottom() - 5), 6), pink);
        }
        Rose(p, kCentre, 15, QColor(225, 30, 55));
        break;
    case 3: // A lattice of hearts, turned both ways.
        p.fillRect(kPanel, QColor(255, 235, 240));
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col) {
                const QPointF c(kPanel.left() + col * 10.5 + (row % 2) * 5.25, kPanel.top() + row * 11);
                p.save();
                // Translating to c and drawing at the origin lets the 180-degree turn spin each
                // heart in place. Odd rows point up and even rows point down.
                p.translate(c);
                p.rotate(row % 2 ? 180 : 0);
                Fill(p, Heart(QPointF(0, 0), 8), row % 2 ? red : QColor(240, 120, 150));
                p.restore();
            }
        break;
    case 4: // Three roses on cream.
        p.fillRect(kPanel, QColor(250, 243, 225));
        Rose(p, QPointF(35.5, 26), 10, red);
        Rose(p, QPointF(22, 58), 9, QColor(235, 90, 120));
        Rose(p, QPointF(49, 70), 9, QColor(170, 20, 60));
        break;
    case 5: // A big heart holding a rose, on purple.
        p.fillRect(kPanel, QColor(80, 20, 90));
        // Size 58 puts the heart's point 26.1 pixels below its centre. The leafless rose sits at
        // the heart's upper middle.
        Fill(p, Heart(kCentre + QPointF(0, 2), 58), red);
        Rose(p, kCentre + QPointF(0, -1), 10, QColor(255, 140, 175), false);
        break;
    case 6: { // A wreath of roses around a heart.
        p.fillRect(kPanel, QColor(255, 240, 245));
        p.setPen(QPen(QColor(40, 120, 50), 1.6));
        p.setBrush(Qt::NoBrush);
        // The ring is an ellipse of 23 by 32 around the centre. The ten roses sit on it at
        // 36-degree steps, alternating two colours.
        p.drawEllipse(kCentre, 23, 32);
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * M_PI / 10;
            Rose(p, kCentre + QPointF(23 * std::cos(a), 32 * std::sin(a)), 5,
                 k % 2 ? red : QColor(235, 90, 130), false);
        }
        // The heart is painted last, over the ring's centre.
        Fill(p, Heart(kCentre + QPointF(0, 3), 28), red);
        break;
    }
    case 7: // Golden hearts on black.
        p.fillRect(kPanel, QColor(20, 15, 20));
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                Fill(p,
                     Heart(QPointF(kPanel.left() + 8 + col * 15.7 + (row % 2) * 7.8 - 4,
                                   kPanel.top() + 8 + row * 15),
                           11),
                     gold);
        // The red heart covers the middle of the golden grid.
        Fill(p, Heart(kCentre + QPointF(0, 2), 24), red);
        break;
    default: { // Scattered petals around a heart outline.
        p.fillRect(kPanel, QColor(245, 200, 215));
        // Each petal uses six draws from the generator, for x, y, angle, red and blue. Reordering
        // those calls would move every petal.
        Scatter s(38);
        for (int i = 0; i < 40; ++i) {
            p.save();
            p.translate(kPanel.left() + s.Range(0, kPanel.width()),
                        kPanel.top() + s.Range(0, kPanel.height()));
            p.rotate(s.Range(0, 360));
            p.setPen(Qt::NoPen);
            // Red stays in 200 to 249 and blue in 50 to 89.
            p.setBrush(QColor(200 + int(s.Range(0, 50)), 20, 50 + int(s.Range(0, 40))));
            p.drawEllipse(QPointF(0, 0), 3, 1.8);
            p.restore();
        }
        p.setPen(QPen(wine, 3));
        p.setBrush(Qt::NoBrush);
        // Only the outline of the heart is drawn, 3 pixels wide, over the petals.
        p.drawPath(Heart(kCentre + QPointF(0, 3), 44));
        Rose(p, kCentre, 7, red, false);
        break;
    }
    }
}

// --- Cars: silhouettes and racing stripes ---------------------------------------------------

void Cars(QPainter& p, int design) {
    struct Look {
        QColor ground, body, stripe;
        bool wedge;
        double stripeAngle;
    };
    // Eight looks, one per design, indexed by design - 1; design must lie in 1 to 8 here. The
    // ground colour fills the panel, and the stripe colour and angle feed RacingStripes where a
    // case uses them.
    static const std::array<Look, 8> looks{{
        {QColor(25, 35, 70), QColor(200, 205, 215), QColor(235, 235, 240), false, 0},
        {QColor(120, 25, 35), QColor(20, 100, 55), QColor(240, 230, 200), false, 0},
        {QColor(30, 30, 30), QColor(250, 200, 20), QColor(200, 160, 20), true, 30},
        {QColor(120, 190, 40), QColor(25, 25, 25), QColor(250, 250, 250), true, -30},
        {QColor(245, 240, 235), QColor(250, 130, 20), QColor(30, 70, 160), false, 0},
        {QColor(250, 250, 250), QColor(235, 235, 240), QColor(0, 0, 0), false, 90},
        {QColor(240, 240, 240), QColor(210, 25, 30), QColor(210, 25, 30), false, 0},
        {QColor(40, 40, 45), QColor(170, 175, 180), QColor(230, 230, 230), true, 0},
    }};
    const Look& look = looks[std::size_t(design - 1)];
    p.fillRect(kPanel, look.ground);
    switch (design) {
    case 4: // Chequered band behind.
        // A checkered band from y 18 to 32 with 3.5-pixel cells, drawn before the stripes.
        Checkers(p, QRectF(kPanel.left(), 18, kPanel.width(), 14), 3.5, Qt::white, QColor(20, 20, 20));
        RacingStripes(p, look.stripeAngle, look.stripe, 5, 6);
        break;
    case 6: { // Three coloured stripes across.
        const std::array<QColor, 3> colours{QColor(0, 110, 200), QColor(40, 20, 120), QColor(220, 20, 40)};
        // Two groups of three 4-pixel bands (y 18, 23, 28 and 34, 39, 44), with 1-pixel gaps of
        // ground between them.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(kPanel.left(), 18 + i * 5, kPanel.width(), 4), colours[std::size_t(i)]);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(kPanel.left(), 34 + i * 5, kPanel.width(), 4), colours[std::size_t(i)]);
        break;
    }
    case 7: { // A number roundel.
        // Thin stripes with an 18-pixel gap (9 to 12 pixels either side of the middle), so the
        // 11-radius roundel covers their middle.
        RacingStripes(p, 0, QColor(30, 30, 30), 3, 18);
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(35.5, 27), 11, 11);
        // setPixelSize replaces the point size given to the constructor, so the digit is 14 pixels
        // high.
        QFont font("DejaVu Sans", 12, QFont::Bold);
        font.setPixelSize(14);
        p.setFont(font);
        // The 22 by 22 text box is centred on the roundel at (35.5, 27).
        p.drawText(QRectF(24.5, 16, 22, 22), Qt::AlignCenter, "7");
        break;
    }
    case 8:
        // 63 / 8, so exactly eight columns fit across the panel.
        Checkers(p, kPanel, 7.875, QColor(60, 60, 65), QColor(40, 40, 45));
        RacingStripes(p, 0, QColor(230, 40, 40), 4, 4);
        break;
    default:
        // The remaining designs draw stripes at their own angle, for example 30 degrees for design
        // 3.
        RacingStripes(p, look.stripeAngle, look.stripe, 5, 5);
        break;
    }
    // The road and the car.
    p.fillRect(QRectF(kPanel.left(), 72, kPanel.width(), 20), QColor(60, 60, 65));
    // The pen is set first so that pen() returns its colour and width. The dash pattern is counted
    // in pen widths, so {3, 3} gives 3.6-pixel dashes and gaps.
    p.setPen(QPen(QColor(240, 240, 240), 1.2, Qt::CustomDashLine));
    QPen dashes = p.pen();
    dashes.setDashPattern({3, 3});
    p.setPen(dashes);
    p.drawLine(QPointF(kPanel.left(), 86), QPointF(kPanel.right(), 86));
    p.setPen(Qt::NoPen);
    // The car stands on y 78, inside the road that runs from 72 to the panel bottom at 92.
    Car(p, QPointF(35.5, 78), 60, look.body, look.wedge);
}

// --- Stars: a starfield family ---------------------------------------------------------------

void StarField(QPainter& p, std::uint32_t seed, int count, const QColor& tint) {
    // Each star uses six draws from the generator: x, y, a size choice, a radius, a tint choice
    // and an alpha. Each design passes its own seed, so each field differs.
    Scatter s(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(kPanel.left() + s.Range(0, kPanel.width()),
                        kPanel.top() + s.Range(0, kPanel.height()));
        // 85% of stars get a radius of 0.3 to 0.7, and the rest 0.8 to 1.3.
        const double r = s.Next() < 0.85 ? s.Range(0.3, 0.7) : s.Range(0.8, 1.3);
        // About 30% of stars take the tint; the rest are white. Every star then gets an opacity of
        // 50 to 100%.
        QColor colour = s.Next() < 0.3 ? tint : QColor(255, 255, 255);
        colour.setAlphaF(float(s.Range(0.5, 1.0)));
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
    }
}

void BrightStar(QPainter& p, QPointF c, double size, const QColor& colour = QColor(255, 250, 230)) {
    // A half-opaque halo of 1.6 times the size fades to transparent, then a four-point star with
    // inner radius 0.22 size is drawn on top.
    QRadialGradient glow(c, size * 1.6);
    QColor halo = colour;
    halo.setAlphaF(0.5f);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, size * 1.6, size * 1.6);
    Fill(p, Star(c, size, size * 0.22, 4), colour);
}

void Stars(QPainter& p, int design) {
    switch (design) {
    case 1: { // Milky Way: a band of dense stars across.
        Gradient(p, QColor(5, 10, 35), QColor(20, 15, 50));
        p.save();
        p.translate(kCentre);
        // The band is drawn in a frame turned 35 degrees counter-clockwise about the centre. Its
        // brightness peaks on the band's axis and fades to transparent 18 pixels either side.
        p.rotate(-35);
        QLinearGradient band(QPointF(0, -18), QPointF(0, 18));
        band.setColorAt(0, Qt::transparent);
        band.setColorAt(0.5, QColor(170, 160, 220, 110));
        band.setColorAt(1, Qt::transparent);
        p.fillRect(QRectF(-70, -18, 140, 36), band);
        Scatter s(11);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 160; ++i) {
            p.setBrush(QColor(255, 255, 255, 120 + int(s.Range(0, 135))));
            // The sum of three uniform values, minus 1.5, lies in -1.5 to 1.5 and clusters near 0.
            // Times 16, the dots spread over -24 to 24 but crowd the band's axis.
            const double y = (s.Next() + s.Next() + s.Next() - 1.5) * 16;
            p.drawEllipse(QPointF(s.Range(-60, 60), y), 0.45, 0.45);
        }
        p.restore();
        // The scattered field is drawn after the restore, so it is not rotated.
        StarField(p, 12, 40, QColor(200, 210, 255));
        break;
    }
    case 2: { // Orion: the hunter's stars joined by faint lines.
        Gradient(p, QColor(10, 20, 60), QColor(30, 40, 90));
        StarField(p, 21, 70, QColor(180, 200, 255));
        const std::array<QPointF, 7> orion{QPointF(20, 22), QPointF(50, 25), QPointF(31, 47), QPointF(36, 49),
                                           QPointF(41, 51), QPointF(22, 76), QPointF(52, 73)};
        p.setPen(QPen(QColor(150, 170, 230, 150), 0.6));
        // Pairs of indices into orion. Stars 2, 3 and 4 form the belt, and stars 5 and 6 are the
        // feet.
        for (auto [a, b] : {std::pair{0, 2}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {4, 6}})
            p.drawLine(orion[std::size_t(a)], orion[std::size_t(b)]);
        for (std::size_t i = 0; i < orion.size(); ++i)
            BrightStar(p, orion[i], i == 0 ? 4 : 3, i == 0 ? QColor(255, 190, 140) : QColor(220, 230, 255));
        break;
    }
    case 3: { // Big Dipper.
        Gradient(p, QColor(0, 0, 20), QColor(10, 30, 60));
        StarField(p, 31, 60, QColor(255, 240, 200));
        const std::array<QPointF, 7> dipper{QPointF(14, 20), QPointF(24, 28), QPointF(32, 38),
                                            QPointF(40, 50), QPointF(40, 66), QPointF(57, 70),
                                            QPointF(58, 52)};
        p.setPen(QPen(QColor(255, 230, 160, 140), 0.6));
        // Joins stars 0 to 6 in order; the extra line from 6 back to 3 closes the bowl of stars 3
        // to 6.
        for (std::size_t i = 0; i + 1 < dipper.size(); ++i)
            p.drawLine(dipper[i], dipper[i + 1]);
        p.drawLine(dipper[6], dipper[3]);
        for (QPointF c : dipper)
            BrightStar(p, c, 3.2, QColor(255, 240, 200));
        break;
    }
    case 4: { // Comet with its tail.
        Gradient(p, QColor(5, 5, 25), QColor(25, 10, 45));
        StarField(p, 41, 60, QColor(200, 230, 255));
        p.save();
        p.translate(48, 28);
        // A 125-degree clockwise turn points the local x axis down and to the left, so the tail
        // trails that way from the head at (48, 28).
        p.rotate(125);
        QLinearGradient tail(QPointF(0, 0), QPointF(60, 0));
        tail.setColorAt(0, QColor(200, 240, 255, 230));
        tail.setColorAt(1, Qt::transparent);
        QPainterPath path;
        // The tail is 6 pixels wide at the head and flares to 24 wide at 65 pixels, fading out
        // along its length.
        path.moveTo(0, -3);
        path.quadTo(30, -9, 65, -12);
        path.lineTo(65, 12);
        path.quadTo(30, 9, 0, 3);
        path.closeSubpath();
        p.fillPath(path, tail);
        p.restore();
        // The head is drawn after the tail, so it sits on top.
        BrightStar(p, QPointF(48, 28), 5, QColor(230, 250, 255));
        break;
    }
    case 5: { // Nebula: coloured clouds.
        p.fillRect(kPanel, QColor(10, 5, 25));
        Scatter s(51);
        for (int i = 0; i < 9; ++i) {
            const QPointF c(s.Range(12, 60), s.Range(15, 82));
            const double r = s.Range(12, 24);
            QRadialGradient cloud(c, r);
            // Odd clouds are pink-red and even clouds are blue, both at alpha 120 fading to
            // transparent, so overlaps blend.
            const bool red = i % 2;
            cloud.setColorAt(0, red ? QColor(230, 60, 120, 120) : QColor(60, 140, 230, 120));
            cloud.setColorAt(1, Qt::transparent);
            p.setPen(Qt::NoPen);
            p.setBrush(cloud);
            p.drawEllipse(c, r, r);
        }
        StarField(p, 52, 80, QColor(255, 200, 230));
        BrightStar(p, QPointF(30, 44), 3.5);
        break;
    }
    case 6: { // Polaris: one great star over the horizon.
        Gradient(p, QColor(5, 15, 50), QColor(40, 70, 120));
        StarField(p, 61, 60, QColor(200, 220, 255));
        BrightStar(p, QPointF(35.5, 36), 11, QColor(255, 255, 235));
        // The hills are painted after the stars and cover the lower part of the field.
        QPainterPath hills;
        hills.moveTo(kPanel.left(), kPanel.bottom());
        hills.lineTo(kPanel.left(), 80);
        hills.quadTo(22, 70, 38, 80);
        hills.quadTo(52, 72, kPanel.right(), 78);
        hills.lineTo(kPanel.right(), kPanel.bottom());
        p.fillPath(hills, QColor(10, 20, 30));
        break;
    }
    case 7: { // Meteors: a shower of streaks.
        Gradient(p, QColor(15, 5, 40), QColor(50, 20, 70));
        StarField(p, 71, 60, QColor(255, 220, 180));
        Scatter s(72);
        for (int i = 0; i < 7; ++i) {
            const QPointF head(s.Range(10, 62), s.Range(14, 84));
            const double length = s.Range(10, 20);
            // Each streak runs up and to the right at 45 degrees. The gradient is bright at the
            // head and transparent at the far end.
            QLinearGradient g(head, head + QPointF(length, -length));
            g.setColorAt(0, QColor(255, 250, 220));
            g.setColorAt(1, Qt::transparent);
            p.setPen(QPen(QBrush(g), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(head, head + QPointF(length, -length));
        }
        break;
    }
    default: { // Galaxy: a spiral seen from above.
        p.fillRect(kPanel, QColor(5, 5, 20));
        StarField(p, 81, 50, QColor(200, 200, 255));
        Scatter s(82);
        p.setPen(Qt::NoPen);
        for (int arm = 0; arm < 2; ++arm)
            for (int i = 0; i < 220; ++i) {
                // t runs from 0 to just under 3.2. The radius grows from 2 to about 30.8, and the
                // angle winds 1.9 radians per unit of t. The second arm is offset by pi, so the
                // arms face each other.
                const double t = i / 220.0 * 3.2;
                const double r = 2 + t * 9;
                const double a = t * 1.9 + arm * M_PI;
                const QPointF c = kCentre + QPointF(r * std::cos(a) + s.Range(-2, 2),
                                                    1.3 * r * std::sin(a) + s.Range(-2, 2));
                p.setBrush(QColor(200 + int(s.Range(0, 55)), 190 + int(s.Range(0, 50)), 255, 170));
                p.drawEllipse(c, 0.5, 0.5);
            }
        // A warm core of radius 8 covers the arms' inner ends.
        QRadialGradient core(kCentre, 8);
        core.setColorAt(0, QColor(255, 245, 210));
        core.setColorAt(1, Qt::transparent);
        p.setBrush(core);
        p.drawEllipse(kCentre, 8, 8);
        break;
    }
    }
}

// --- Movies: film strips and clappers --------------------------------------------------------

void Movies(QPainter& p, int design) {
    const QColor film(25, 25, 25);
    switch (design) {
    case 1: // Film on both sides, a clapper between, on yellow.
        p.fillRect(kPanel, QColor(250, 210, 60));
        // Strips of width 14 at x 11 and 60 cover 4 to 18 and 53 to 67, so they run along both
        // panel edges.
        FilmStrip(p, QPointF(11, 4), QPointF(11, 92), 14, film, QColor(250, 235, 170));
        FilmStrip(p, QPointF(60, 4), QPointF(60, 92), 14, film, QColor(250, 235, 170));
        Clapper(p, kCentre, 28, film, Qt::white);
        break;
    case 2: // A diagonal strip on deep blue.
        p.fillRect(kPanel, QColor(20, 40, 110));
        // Strip ends lie outside the panel, so each strip crosses the panel fully and the clip
        // trims its ends.
        FilmStrip(p, QPointF(-5, 100), QPointF(80, -5), 18, film, QColor(120, 170, 255));
        FilmStrip(p, QPointF(-5, 40), QPointF(40, -5), 12, film, QColor(120, 170, 255));
        FilmStrip(p, QPointF(30, 100), QPointF(80, 50), 12, film, QColor(120, 170, 255));
        break;
    case 3: { // A reel unwinding on orange.
        p.fillRect(kPanel, QColor(230, 120, 30));
        // The strip starts under the reel and runs off the bottom. The reel is drawn after it and
        // covers its top end.
        FilmStrip(p, QPointF(46, 38), QPointF(46, 96), 16, film, QColor(255, 200, 140));
        const QPointF hub(30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(hub, 20, 20);
        p.setBrush(QColor(230, 120, 30));
        // Five holes in the background colour, 72 degrees apart at 11 pixels from the hub, make
        // the reel's spokes.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            p.drawEllipse(hub + QPointF(11 * std::cos(a), 11 * std::sin(a)), 5, 5);
        }
        p.setBrush(QColor(90, 90, 100));
        p.drawEllipse(hub, 3, 3);
        break;
    }
    case 4: // A great clapper on sea blue.
        p.fillRect(kPanel, QColor(20, 120, 150));
        FilmStrip(p, QPointF(4, 84), QPointF(67, 84), 14, film, QColor(160, 220, 230));
        // A 46-pixel clapper opened 22 degrees, above a strip along the bottom.
        Clapper(p, QPointF(35.5, 40), 46, film, Qt::white, 22);
        break;
    case 5: { // A curled strip on green.
        p.fillRect(kPanel, QColor(30, 110, 60));
        for (int i = 0; i < 6; ++i) {
            const double y = 10 + i * 15;
            // Six strips 15 pixels apart, alternating direction, each dropping 6 pixels across the
            // panel, so they zigzag.
            FilmStrip(p, QPointF(i % 2 ? 67 : 4, y), QPointF(i % 2 ? 4 : 67, y + 6), 11, film,
                      QColor(200, 240, 200));
        }
        break;
    }
    case 6: // Black and white: a clapper over crossed strips.
        p.fillRect(kPanel, QColor(235, 235, 235));
        FilmStrip(p, QPointF(-4, 10), QPointF(75, 86), 14, film, QColor(190, 190, 190));
        FilmStrip(p, QPointF(75, 10), QPointF(-4, 86), 14, film, QColor(190, 190, 190));
        Clapper(p, kCentre + QPointF(0, 2), 30, film, Qt::white);
        break;
    case 7: { // Green frames raining on black.
        p.fillRect(kPanel, QColor(5, 12, 5));
        // Strips start 7 pixels higher for each step to the right, from 4 down to -24. Holes and
        // frames begin at the start, so the strips look staggered where the clip cuts them at the
        // top.
        for (int i = 0; i < 5; ++i)
            FilmStrip(p, QPointF(9 + i * 13.25, 4 - i * 7), QPointF(9 + i * 13.25, 96), 11,
                      QColor(10, 40, 15), QColor(40, 220, 90));
        break;
    }
    default: // Sand and stone: a clapper on a strip, adventure colours.
        Gradient(p, QColor(200, 150, 80), QColor(120, 70, 30));
        FilmStrip(p, QPointF(35.5, 4), QPointF(35.5, 92), 22, film, QColor(240, 200, 130));
        // The slate is brown, and its stripes use the strip's frame colour. It opens to 28
        // degrees.
        Clapper(p, QPointF(35.5, 50), 34, QColor(70, 40, 20), QColor(240, 200, 130), 28);
        break;
    }
}

using Drawer = void (*)(QPainter&, int);
// Group number g draws with kGroups[g - 1]. The order must match kBackGroups, whose counts Draw
// uses to bound the design.
constexpr std::array<Drawer, 6> kGroups{Default, Windows, Erotic, Cars, Stars, Movies};
// Checks only that both tables have the same number of groups, not that they are in the same
// order.
static_assert(kGroups.size() == cardart::kBackGroups.size());

} // namespace

QImage BackPainter::Draw(int group, int design) {
    // The group is tested first, so kBackGroups is indexed only with a valid group. Out-of-range
    // numbers return a null image without painting anything.
    if (group < 1 || group > int(kGroups.size()) || design < 1 ||
        design > cardart::kBackGroups[std::size_t(group - 1)].count)
        return {};
    // The white fill keeps the border and the corners outside the rounded panel white.
    QImage card(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(kPanel, 3, 3);
    // The save/restore drops the panel clip, and any pen, brush or transform the drawer left
    // behind, before the edge is drawn.
    p.save();
    p.setClipPath(panel);
    kGroups[std::size_t(group - 1)](p, design);
    p.restore();
    // The card's edge: a thin dark line with small rounded corners, as on the faces.
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets put a 1-pixel pen on whole pixels: the edges at 0.5 and 70.5 cover
    // columns 0 and 70, and rows 0 and 95.
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);
    return card;
}
