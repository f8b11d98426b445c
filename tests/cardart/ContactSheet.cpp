// Writes a contact sheet of every shipped face and back design on a green table, to look
// at the art as a player sees it:  cardart_contact_sheet <out.png> [scale]
#include "CardArtLibrary.h"
#include "CardArtTables.h"

#include "CBitmap.h"
#include "Internal.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

// The program exits with 2 when the output path is missing, with 1 when a plug-in is missing or
// the file cannot be written, and with 0 on success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: cardart_contact_sheet <out.png> [scale]\n");
        return 2;
    }
    // A scale below 1, or one atoi cannot read and so turns into 0, falls back to 1.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    constexpr int kCell = 75, kRow = 100, kColumns = 13, kMargin = 4;
    // Each of the 2 face sets fills 4 rows of 13 for its 52 pictures, and each of the 6 back
    // groups fits in one row of at most 8 designs, giving 14 rows.
    const int rows = 2 * 4 + 6;
    QImage sheet(kMargin + kColumns * kCell, kMargin + rows * kRow, QImage::Format_RGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    int row = 0;
    for (const ShippedLibrary& shipped : ShippedLibraries()) {
        CardArtLibrary library(shipped.baseName);
        if (!library.IsOpen()) {
            std::fprintf(stderr, "cardart_contact_sheet: %s is missing\n", shipped.baseName);
            return 1;
        }
        int column = 0;
        for (unsigned id : PictureIds(shipped)) {
            CBitmap bitmap;
            library.GetBitmap(&bitmap, id);
            // A bitmap with no data is skipped, leaving its cell table green.
            if (bitmap.Data())
                painter.drawImage(kMargin + column * kCell, kMargin + row * kRow, bitmap.Data()->image);
            // The pictures wrap after 13 columns, and a part-filled last row is closed below, so
            // each plug-in starts on a fresh row.
            if (++column == kColumns) column = 0, ++row;
        }
        if (column) ++row;
    }
    painter.end();
    // Scaling comes after painting, so the whole sheet, margins included, is enlarged at once.
    if (scale > 1) sheet = sheet.scaled(sheet.size() * scale);
    if (!sheet.save(argv[1], "PNG")) {
        std::fprintf(stderr, "cardart_contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
