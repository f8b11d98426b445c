// Draws the program's mouse cursors at build time: one PNG per cursor id, and a table of
// their hot spots. Usage: make_cursors OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {
// Each cursor image is 32 by 32 pixels.
constexpr int kSize = 32;

// The arrow's tip is at (1, 1), which matches the hot spot of the three arrow cursors in main.
QPainterPath ArrowPath() {
    QPainterPath path;
    path.moveTo(1, 1);
    path.lineTo(1, 22);
    path.lineTo(6, 17);
    path.lineTo(10, 26);
    path.lineTo(13, 25);
    path.lineTo(9, 16);
    path.lineTo(16, 16);
    path.closeSubpath();
    return path;
}

void Arrow(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(ArrowPath());
}

// A round badge at the lower right of the arrow.
void Badge(QPainter& p, const QColor& colour) {
    // The badge spans 16.5 to 30.5 on both axes, inside the 32-pixel image.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour);
    p.drawEllipse(QRectF(16.5, 16.5, 14, 14));
}

void Normal(QPainter& p) {
    Arrow(p);
}

void Play(QPainter& p) {
    Arrow(p);
    Badge(p, QColor(30, 150, 50));
    // A white tick on the green badge.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(20, 23.5);
    tick.lineTo(22.8, 26.5);
    tick.lineTo(27.5, 20.5);
    p.drawPath(tick);
}

void No(QPainter& p) {
    Arrow(p);
    Badge(p, QColor(200, 30, 30));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // A white cross on the red badge.
    p.drawLine(QPointF(20, 20), QPointF(27, 27));
    p.drawLine(QPointF(27, 20), QPointF(20, 27));
}

// The hourglass has no arrow, so its hot spot is the centre (16, 16).
void Wait(QPainter& p) {
    // An hourglass: frame, glass and a little sand.
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.setBrush(QColor(140, 95, 45));
    // The top and bottom bars of the frame.
    p.drawRoundedRect(QRectF(8, 3, 16, 3), 1, 1);
    p.drawRoundedRect(QRectF(8, 26, 16, 3), 1, 1);
    QPainterPath glass;
    glass.moveTo(10, 6);
    glass.lineTo(22, 6);
    // The two sides narrow to a neck between x 15 and 17 at y 16.
    glass.cubicTo(22, 12, 17, 14, 17, 16);
    glass.cubicTo(17, 18, 22, 20, 22, 26);
    glass.lineTo(10, 26);
    glass.cubicTo(10, 20, 15, 18, 15, 16);
    glass.cubicTo(15, 14, 10, 12, 10, 6);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(235, 245, 255));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 180, 60));
    // Sand runs from the upper bulb to the neck, with the ellipse as the pile at the bottom.
    QPainterPath sand;
    sand.moveTo(12, 9);
    sand.lineTo(20, 9);
    sand.cubicTo(19, 12, 16.5, 13, 16, 15);
    sand.cubicTo(15.5, 13, 13, 12, 12, 9);
    p.drawPath(sand);
    p.drawEllipse(QRectF(11.5, 22, 9, 5));
}

void Drag(QPainter& p) {
    // A checker with four arrows around it.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        // save and restore undo the translate and rotate, so each turn starts from the image's own
        // axes. The heads point up, right, down and left around (16, 16).
        p.save();
        p.translate(16, 16);
        p.rotate(90 * i);
        QPolygonF head{{0, -15}, {-4.5, -10}, {4.5, -10}};
        p.drawPolygon(head);
        p.restore();
    }
    p.setBrush(QColor(150, 30, 30));
    p.drawEllipse(QRectF(8, 8, 16, 16));
    p.setPen(QPen(QColor(240, 200, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(11, 11, 10, 10));
}

// id names the PNG file and the row of hotspots.txt.
struct Cursor {
    int id;
    int hotX, hotY;
    std::function<void(QPainter&)> draw;
};
} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is made, so no display is needed to draw.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2; other failures exit with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cursors OUTPUT_DIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(".");
    const Cursor cursors[] = {
        {229, 1, 1, Normal}, {313, 1, 1, Play}, {228, 1, 1, No}, {231, 16, 16, Wait}, {312, 16, 16, Drag},
    };
    QFile table(out.filePath("hotspots.txt"));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    QTextStream hotspots(&table);
    for (const Cursor& c : cursors) {
        // Filled transparent so that unpainted pixels stay clear.
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        c.draw(painter);
        // The painter is ended before the image is saved.
        painter.end();
        // A failed save stops at once, leaving the files already written and a partial
        // hotspots.txt.
        if (!image.save(out.filePath(QString::number(c.id) + ".png"))) return 1;
        // One line per cursor: id, hot-spot x, hot-spot y.
        hotspots << c.id << ' ' << c.hotX << ' ' << c.hotY << '\n';
    }
    return 0;
}
