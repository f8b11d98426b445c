// Build-time art generator of the card-art plug-ins. Writes a C++ source with a plug-in's
// picture table (PNG data by id):
//   cardart_gen faces <png folder> <out.cpp>   the 52 rendered faces, named <id>.png
//   cardart_gen backs <group> <out.cpp>        the designs of back group 1 to 6, drawn here
// Every picture is 71 x 96, opaque (transparent parts become white, the card's own colour).
#include "BackGroups.h"
#include "generator/BackPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 96;

using Pictures = std::map<unsigned, QByteArray>;

int Fail(const QString& message) {
    std::fprintf(stderr, "cardart_gen: %s\n", qPrintable(message));
    return 1;
}

QByteArray EncodePng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", 0);
    return png;
}

QImage Opaque(const QImage& picture) {
    QImage card(picture.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(0, 0, picture);
    return card;
}

// The part of a rendered element that is drawn: some deck elements carry empty space
// (an invisible helper shape) beside the card.
QImage Visible(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? QImage() : argb.copy(left, top, right - left + 1, bottom - top + 1);
}

bool WriteTable(const Pictures& pictures, const QString& path) {
    QByteArray text = "// Written by cardart_gen at build time.\n#include \"Pictures.h\"\n\nnamespace {\n";
    for (const auto& [id, png] : pictures) {
        text += "const unsigned char kPicture" + QByteArray::number(id) + "[] = {";
        for (qsizetype i = 0; i < png.size(); ++i) {
            if (i % 24 == 0) text += "\n   ";
            text += ' ' + QByteArray::number(static_cast<unsigned char>(png[i])) + ',';
        }
        text += "\n};\n";
    }
    text += "const ResourceEntry kEntries[] = {\n";
    for (const auto& [id, png] : pictures) {
        const QByteArray n = QByteArray::number(id);
        text += "    {" + n + ", kPicture" + n + ", sizeof kPicture" + n + "},\n";
    }
    text += "};\n} // namespace\n\nnamespace cardart {\nconst ResourceTable kPictures{kEntries, " +
            QByteArray::number(qsizetype(pictures.size())) + "};\n} // namespace cardart\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The 52 faces, ids 102-114, 202-214, 302-314, 402-414; anything missing stops the build.
int Faces(const QString& folder, const QString& out) {
    Pictures pictures;
    for (unsigned suit = 1; suit <= 4; ++suit) {
        for (unsigned rank = 2; rank <= 14; ++rank) {
            const unsigned id = suit * 100 + rank;
            const QString path = QDir(folder).filePath(QString::number(id) + ".png");
            const QImage face = Visible(QImage(path));
            if (face.isNull()) return Fail("cannot read " + path);
            if (face.width() != kWidth || face.height() != kHeight) return Fail(path + " is not 71 x 96");
            pictures[id] = EncodePng(Opaque(face));
        }
    }
    return WriteTable(pictures, out) ? 0 : Fail("cannot write " + out);
}

int Backs(int group, const QString& out) {
    if (group < 1 || group > int(cardart::kBackGroups.size()))
        return Fail("no back group " + QString::number(group));
    Pictures pictures;
    const int count = cardart::kBackGroups[std::size_t(group - 1)].count;
    for (int design = 1; design <= count; ++design)
        pictures[unsigned(design)] = EncodePng(Opaque(BackPainter::Draw(group, design)));
    return WriteTable(pictures, out) ? 0 : Fail("cannot write " + out);
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; it never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "faces") return Faces(args[2], args[3]);
    if (args.size() == 4 && args[1] == "backs") return Backs(args[2].toInt(), args[3]);
    return Fail("usage: cardart_gen faces <png folder> <out.cpp> | backs <group> <out.cpp>");
}
