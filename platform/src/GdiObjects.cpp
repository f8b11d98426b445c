/*
 * Implements font and bitmap objects on top of Qt. A font only records pixel height, weight, style
 * and a face name mapped to an installed family, and ToQFont turns that record into a QFont for
 * drawing. A bitmap holds a heap QImage in RGB32, taken from a PNG in the current module's
 * resource table, made as a blank black surface, or deep-copied from another bitmap. Each of these
 * releases the old image before storing the new one.
 */
#include "CBitmap.h"
#include "CFont.h"
#include "Internal.h"
#include "Module.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

// Names are matched without regard to case; an unmatched name is kept as given, and an empty one
// becomes Liberation Sans.
CString CFont::MapFace(const CString& face) {
    static const std::pair<const char*, const char*> faces[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"System", "Liberation Sans"},
        {"Arial Black", "Liberation Sans"},
    };
    for (auto [from, to] : faces)
        if (face.CompareNoCase(CString(from)) == 0) return CString(to);
    return face.IsEmpty() ? CString("Liberation Sans") : face;
}

// Only height, weight, italic, underline and face are kept. A height of 24 gives lround(24 / 1.2)
// = 20 pixels, -13 gives 13, and 0 falls back to 13.
BOOL CFont::CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline, BYTE, BYTE, BYTE,
                       BYTE, BYTE, BYTE, const CString& faceName) {
    // A positive height is the cell height, which holds about 1.2 character heights.
    m_pixelHeight = height < 0 ? -height : height > 0 ? std::max(1, int(std::lround(height / 1.2))) : 13;
    m_weight = weight > 0 ? weight : FW_NORMAL;
    m_italic = italic != 0;
    m_underline = underline != 0;
    m_face = MapFace(faceName);
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const CString& faceName, CDC*) {
    // pointSize is in tenths of a point at 96 DPI, so 120 gives 12 * 96 / 72 = 16 pixels, never
    // less than 1.
    m_pixelHeight = std::max(1, int(std::lround(pointSize / 10.0 * 96.0 / 72.0)));
    m_weight = FW_NORMAL;
    m_italic = m_underline = false;
    m_face = MapFace(faceName);
    m_created = true;
    return TRUE;
}

QFont ToQFont(const CFont& font) {
    QFont q(ToQ(font.Face().IsEmpty() ? CString("Liberation Sans") : font.Face()));
    q.setPixelSize(font.PixelHeight());
    // Only three Qt weights are used: 600 and up is bold, 500 to 599 is medium, and anything lower
    // is normal.
    q.setWeight(font.Weight() >= 600 ? QFont::Bold : font.Weight() >= 500 ? QFont::Medium : QFont::Normal);
    q.setItalic(font.Italic());
    q.setUnderline(font.Underline());
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

const CFont& DefaultFont() {
    static CFont font;
    // Built on first use; the negative height -13 makes a 13-pixel bold face mapped from System.
    if (!font.GetSafeHandle()) font.CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    return font;
}

namespace platform::detail {
QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    // The reader tries only PNG, so other data fails to decode instead of being guessed.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadPng(const unsigned char* data, qsizetype size) {
    QBuffer buffer;
    // fromRawData does not copy, so the caller's bytes must stay valid until the read below
    // finishes.
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), size));
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace platform::detail

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

void CBitmap::Release() {
    m_data.reset();
}

BOOL CBitmap::LoadBitmap(UINT id) {
    const ResourceTable* table = ModuleSwitch::Current();
    if (!table) return FALSE;
    // The first entry with a matching id decides the result; if its PNG fails to decode, later
    // entries are not tried.
    for (unsigned i = 0; i < table->count; ++i) {
        const ResourceEntry& e = table->entries[i];
        if (e.id != id) continue;
        const QImage image = platform::detail::ReadPng(e.data, qsizetype(e.size));
        if (image.isNull()) return FALSE;
        Release();
        // A deep copy in our own format, owned by the host: it outlives the module.
        m_data = std::make_unique<BitmapData>(BitmapData{image.convertToFormat(QImage::Format_RGB32).copy()});
        m_created = true;
        return TRUE;
    }
    return FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (width <= 0 || height <= 0) return FALSE;
    Release();
    m_data = std::make_unique<BitmapData>(BitmapData{QImage(width, height, QImage::Format_RGB32)});
    // A new QImage's pixels are uninitialized, so it is cleared to black.
    m_data->image.fill(Qt::black);
    m_created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!m_data || !info) return 0;
    info->bmWidth = m_data->image.width();
    info->bmHeight = m_data->image.height();
    return int(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const {
    return m_data ? CSize(m_data->image.width(), m_data->image.height()) : CSize();
}

BOOL CBitmap::CopyFrom(const CBitmap& other) {
    Release();
    if (!other.m_data) {
        m_created = false;
        return FALSE;
    }
    m_data = std::make_unique<BitmapData>(BitmapData{other.m_data->image.copy()});
    m_created = true;
    return TRUE;
}

bool CBitmap::SamePixels(const CBitmap& other) const {
    // Two empty bitmaps compare equal, while an empty one and a loaded one differ.
    if (!m_data || !other.m_data) return !m_data && !other.m_data;
    return m_data->image == other.m_data->image;
}
