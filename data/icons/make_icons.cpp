// Draws the program's dialog icons at build time, one 32 x 32 PNG per icon id:
// 340 a loudspeaker sounding (sound on), 341 the loudspeaker struck out (sound off).
// Usage: make_icons OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {
// Side of the square canvas in pixels; every coordinate below is laid out inside 0..32.
constexpr int kSize = 32;

// The body box and cone both icons share, each outlined by a one-pixel dark pen; the half-pixel
// coordinates put that outline on pixel centres.
void Speaker(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 20), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(3.5, 11.5, 6, 9));
    QPainterPath cone;
    cone.moveTo(9.5, 11.5);
    cone.lineTo(16.5, 4.5);
    cone.lineTo(16.5, 27.5);
    cone.lineTo(9.5, 20.5);
    cone.closeSubpath();
    p.setBrush(QColor(150, 150, 165));
    p.drawPath(cone);
}

void SoundOn(QPainter& p) {
    Speaker(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 90, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Three arcs on the centre (16, 16) with radii 5, 9 and 13, each sweeping 90 degrees from -45
    // (QPainter counts sixteenths of a degree); radius 13 spans the box 3..29.
    for (int r : {5, 9, 13})
        p.drawArc(QRectF(16 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

void SoundOff(QPainter& p) {
    Speaker(p);
    p.setPen(QPen(QColor(210, 20, 20), 3.0, Qt::SolidLine, Qt::RoundCap));
    // Two three-pixel red strokes cross to the right of the cone, between x 20 and 29.
    p.drawLine(QPointF(20, 11), QPointF(29, 21));
    p.drawLine(QPointF(29, 11), QPointF(20, 21));
}

bool Save(const QString& dir, int id, const std::function<void(QPainter&)>& paint) {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives only in this block, so it has ended before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    return image.save(dir + "/" + QString::number(id) + ".png", "PNG");
}
} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    // The && skips icon 341 once 340 fails to save; the exit code is then 1, and 2 for a wrong
    // argument count.
    return Save(dir, 340, SoundOn) && Save(dir, 341, SoundOff) ? 0 : 1;
}
