/*
 * Emulates a GDI-style device context that draws onto a QImage. Impl either points at an outside
 * buffer, as CClientDC does through AttachToBuffer, or works as a memory context that draws on the
 * image of whichever bitmap is selected. Selected pens, brushes, fonts and bitmaps are borrowed
 * pointers; the stock ones are function-local statics. Each drawing call opens its own QPainter
 * through WithPainter, with antialiasing off and the optional clip applied, and returns FALSE when
 * there is no surface. A CClientDC asks its widget to repaint when it is destroyed, so buffer
 * drawing then appears on screen.
 */
#include "CDC.h"

#include "CWnd.h"
#include "Internal.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <vector>

namespace {
// Unknown indices fall back to the black pen; the three pens are shared by every context.
CPen& StockPen(int index) {
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    static CPen none(PS_NULL, 1, RGB(0, 0, 0));
    return index == WHITE_PEN ? white : index == NULL_PEN ? none : black;
}

CBrush& StockBrush(int index) {
    static CBrush white(RGB(255, 255, 255));
    static CBrush black(RGB(0, 0, 0));
    static CBrush none;
    // The null brush is made on the first call, since a default-constructed CBrush has no handle.
    if (!none.GetSafeHandle()) none.CreateNullBrush();
    return index == BLACK_BRUSH ? black : index == NULL_BRUSH ? none : white;
}

QPen ToQPen(const CPen* pen) {
    if (!pen || !pen->GetSafeHandle() || pen->Style() == PS_NULL) return QPen(Qt::NoPen);
    QPen q(ToQColor(pen->Color()));
    // Width 0 gives Qt's one-pixel pen; wider pens get round caps and joins.
    if (pen->Width() <= 1) {
        q.setWidth(0); // one pixel, whatever the transformation
    } else {
        q.setWidth(pen->Width());
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    // Any other style is drawn solid.
    if (pen->Style() == PS_DASH) q.setStyle(Qt::DashLine);
    if (pen->Style() == PS_DOT) q.setStyle(Qt::DotLine);
    return q;
}

// Only solid colour fills are made; a null or handleless brush fills nothing.
QBrush ToQBrush(const CBrush* brush) {
    if (!brush || !brush->GetSafeHandle() || brush->IsNull()) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush->Color()));
}

QPolygon ToPolygon(const POINT* points, int count) {
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return polygon;
}

// One painter per operation, aliased and clipped to the part being repainted.
template <class Paint> bool WithPainter(const CDC::Impl& d, Paint paint) {
    QImage* surface = d.Surface();
    if (!surface || surface->isNull()) return false;
    QPainter p(surface);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // Only AttachToBuffer sets a clip; memory contexts draw unclipped.
    if (d.clip) p.setClipRegion(*d.clip);
    paint(p);
    return true;
}
} // namespace

QImage* CDC::Impl::Surface() const {
    // A memory context with no bitmap selected, or whose bitmap has no data, has no surface.
    if (memory) return bitmap && bitmap->Data() ? &bitmap->Data()->image : nullptr;
    return target;
}

namespace platform::detail {
// The buffer is borrowed and must outlive any drawing through this context.
void AttachToBuffer(CDC& dc, QImage* buffer, const std::optional<QRegion>& clip) {
    dc.GetImpl()->target = buffer;
    dc.GetImpl()->memory = false;
    dc.GetImpl()->clip = clip;
}
} // namespace platform::detail

CDC::CDC() : m_impl(std::make_unique<Impl>()) {
    m_impl->pen = &StockPen(BLACK_PEN);
    m_impl->brush = &StockBrush(WHITE_BRUSH);
    m_impl->font = const_cast<CFont*>(&DefaultFont());
}

CDC::~CDC() = default;

// The argument is ignored; until a bitmap is selected, every drawing call fails.
BOOL CDC::CreateCompatibleDC(CDC*) {
    m_impl->memory = true;
    m_impl->target = nullptr;
    m_impl->bitmap = nullptr;
    m_impl->clip.reset();
    return TRUE;
}

// Only the surface is dropped; the memory flag and the selected pen, brush and font stay.
BOOL CDC::DeleteDC() {
    m_impl->bitmap = nullptr;
    m_impl->target = nullptr;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_impl->pen;
    // A null argument leaves the selection unchanged but still returns the current object, so
    // restoring the returned pointer always works.
    if (pen) m_impl->pen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_impl->brush;
    if (brush) m_impl->brush = brush;
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_impl->font;
    if (font) m_impl->font = font;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* old = m_impl->bitmap;
    if (bitmap) m_impl->bitmap = bitmap;
    return old;
}

CGdiObject* CDC::SelectStockObject(int index) {
    if (index == WHITE_PEN || index == BLACK_PEN || index == NULL_PEN) return SelectObject(&StockPen(index));
    // Any index that is not a pen is treated as a brush index, so an unknown value selects the
    // white brush.
    return SelectObject(&StockBrush(index));
}

CPen* CDC::GetCurrentPen() const {
    return m_impl->pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_impl->brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_impl->font;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_impl->textColor, color);
}
COLORREF CDC::GetTextColor() const {
    return m_impl->textColor;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_impl->bkColor, color);
}
COLORREF CDC::GetBkColor() const {
    return m_impl->bkColor;
}
int CDC::SetBkMode(int mode) {
    return std::exchange(m_impl->bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_impl->bkMode;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    // Fewer than two points is rejected before anything is drawn.
    if (!points || count < 2) return FALSE;
    return WithPainter(*m_impl, [&](QPainter& p) {
        p.setPen(ToQPen(m_impl->pen));
        p.setBrush(ToQBrush(m_impl->brush));
        p.drawPolygon(ToPolygon(points, count), Qt::OddEvenFill);
    });
}

BOOL CDC::Polyline(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    // Each segment goes through LineTo, which leaves out its end pixel, but the next segment
    // starts there; only the last point stays undrawn, and it becomes the current position.
    for (int i = 1; i < count; ++i) {
        MoveTo(points[i - 1].x, points[i - 1].y);
        LineTo(points[i].x, points[i].y);
    }
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return WithPainter(*m_impl, [&](QPainter& p) {
        QPen pen = ToQPen(m_impl->pen);
        QBrush brush = ToQBrush(m_impl->brush);
        // The outline lies inside the rectangle; right and bottom are exclusive.
        if (pen.style() == Qt::NoPen) {
            // For left 0 and right 10 without a pen, the fill covers only columns 0 to 8.
            p.fillRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)), brush);
            return;
        }
        p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // With a pen, the fill covers columns 0 to 9; the one-pixel outline on a rect ending at 8
        // also reaches column 9, because a stroked rect is one pixel larger than the QRect.
        p.drawRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    });
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    return WithPainter(*m_impl, [&](QPainter& p) {
        p.setPen(ToQPen(m_impl->pen));
        p.setBrush(ToQBrush(m_impl->brush));
        // The rect is shrunk as in Rectangle, so the outline stays inside right and bottom.
        p.drawEllipse(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    });
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    return WithPainter(*m_impl, [&](QPainter& p) {
        p.setPen(ToQPen(m_impl->pen));
        p.setBrush(ToQBrush(m_impl->brush));
        // The corner sizes are full ellipse diameters, while Qt takes radii: a width of 20 gives a
        // corner radius of 10.
        p.drawRoundedRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)), width / 2.0, height / 2.0);
    });
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint old(m_impl->position.x(), m_impl->position.y());
    // MoveTo only moves the current position; it draws nothing.
    m_impl->position = QPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    QPoint from = m_impl->position;
    QPoint to(x, y);
    // The position moves even when there is no surface to draw on.
    m_impl->position = to;
    QImage* surface = m_impl->Surface();
    if (!surface) return FALSE;
    // A line leaves out its last pixel.
    bool keepEnd = from != to && surface->rect().contains(to);
    QRgb end = keepEnd ? surface->pixel(to) : 0;
    WithPainter(*m_impl, [&](QPainter& p) {
        p.setPen(ToQPen(m_impl->pen));
        p.drawLine(from, to);
    });
    if (keepEnd) surface->setPixel(to, end);
    return TRUE;
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
    if (!rect) return;
    WithPainter(*m_impl, [&](QPainter& p) {
        // Right and bottom are exclusive here, so the width is right minus left.
        p.fillRect(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                   ToQBrush(brush));
    });
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    WithPainter(*m_impl, [&](QPainter& p) { p.fillRect(QRect(x, y, cx, cy), ToQColor(color)); });
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    if (rect) FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
    if (!rect || !brush) return;
    WithPainter(*m_impl, [&](QPainter& p) {
        // The frame uses only the brush colour, drawn as a one-pixel outline.
        p.setPen(QPen(ToQColor(brush->Color()), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    });
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return WithPainter(*m_impl, [&](QPainter& p) {
        QFont font = ToQFont(m_impl->font ? *m_impl->font : DefaultFont());
        p.setFont(font);
        QFontMetrics metrics(font);
        QString s = ToQ(text);
        // In opaque mode, a box as wide as the text advance and one line high is filled first.
        if (m_impl->bkMode == OPAQUE)
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                       ToQColor(m_impl->bkColor));
        p.setPen(ToQColor(m_impl->textColor));
        // y is the top of the text, so the baseline is placed at y plus the ascent.
        p.drawText(QPoint(x, y + metrics.ascent()), s);
    });
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
    if (!rect) return 0;
    QFont font = ToQFont(m_impl->font ? *m_impl->font : DefaultFont());
    QRect r(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // DT_CENTER wins over DT_RIGHT when both are set.
    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    // Vertical alignment applies only to single-line text; other text starts at the top and wraps
    // only with DT_WORDBREAK.
    if (format & DT_SINGLELINE) {
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & DT_BOTTOM) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    }
    // Measured before drawing: this rect is both the opaque background and the height returned,
    // and it may run past the given rect.
    QRect used = QFontMetrics(font).boundingRect(r, flags, ToQ(text));
    WithPainter(*m_impl, [&](QPainter& p) {
        p.setFont(font);
        if (m_impl->bkMode == OPAQUE) p.fillRect(used, ToQColor(m_impl->bkColor));
        p.setPen(ToQColor(m_impl->textColor));
        p.drawText(r, flags, ToQ(text));
    });
    return used.height();
}

CSize CDC::GetTextExtent(const CString& text) const {
    QFontMetrics metrics(ToQFont(m_impl->font ? *m_impl->font : DefaultFont()));
    return CSize(metrics.horizontalAdvance(ToQ(text)), metrics.height());
}

namespace {
// Pictures in these formats hold one opaque QRgb per pixel: their pixels are read and written
// straight in the scanlines.
bool PlainRgb(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}
} // namespace

COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* surface = m_impl->Surface();
    if (!surface || !surface->rect().contains(x, y)) return CLR_INVALID;
    // Reads ignore the clip, unlike SetPixel.
    if (PlainRgb(*surface)) return FromQRgb(reinterpret_cast<const QRgb*>(surface->constScanLine(y))[x]);
    return FromQRgb(surface->pixel(x, y));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    QImage* surface = m_impl->Surface();
    if (!surface || !surface->rect().contains(x, y)) return CLR_INVALID;
    if (m_impl->clip && !m_impl->clip->contains(QPoint(x, y))) return CLR_INVALID;
    // Alpha is always opaque; the colour asked for is returned, not the value read back.
    const QRgb rgb = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    if (PlainRgb(*surface))
        reinterpret_cast<QRgb*>(surface->scanLine(y))[x] = rgb;
    else
        surface->setPixel(x, y, rgb);
    return color;
}

void CDC::GetPixels(const POINT* points, int count, COLORREF* colours) const {
    const QImage* surface = m_impl->Surface();
    if (!surface) {
        // colours must have room for count entries; a negative count writes none.
        std::fill_n(colours, std::max(count, 0), CLR_INVALID);
        return;
    }
    const int width = surface->width(), height = surface->height();
    const bool plain = PlainRgb(*surface);
    for (int i = 0; i < count; ++i) {
        const int x = points[i].x, y = points[i].y;
        if (x < 0 || y < 0 || x >= width || y >= height)
            colours[i] = CLR_INVALID;
        else if (plain)
            colours[i] = FromQRgb(reinterpret_cast<const QRgb*>(surface->constScanLine(y))[x]);
        else
            colours[i] = FromQRgb(surface->pixel(x, y));
    }
}

void CDC::SetPixels(const POINT* points, int count, const COLORREF* colours) {
    QImage* surface = m_impl->Surface();
    if (!surface) return;
    const int width = surface->width(), height = surface->height();
    const bool plain = PlainRgb(*surface);
    const QRegion* clip = m_impl->clip ? &*m_impl->clip : nullptr;
    for (int i = 0; i < count; ++i) {
        const int x = points[i].x, y = points[i].y;
        // Points outside the image or the clip are skipped without notice.
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        if (clip && !clip->contains(QPoint(x, y))) continue;
        const COLORREF c = colours[i];
        const QRgb rgb = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        if (plain)
            reinterpret_cast<QRgb*>(surface->scanLine(y))[x] = rgb;
        else
            surface->setPixel(x, y, rgb);
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
    // Copies without scaling, since source and destination have the same size.
    return StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                     DWORD rop) {
    if (!source) return FALSE;
    QImage* from = source->m_impl->Surface();
    if (!from || from->isNull()) return FALSE;
    QImage* to = m_impl->Surface();
    if (!to || to->isNull()) return FALSE; // nothing to draw on
    // A context copying onto its own surface reads from a copy; otherwise straight from the source.
    const bool self = from == to;
    // When source and destination are one image, the source rect is copied first so painting
    // cannot read pixels it has just overwritten; the copy starts at the origin, hence the second
    // sourceRect.
    QImage copy = self ? from->copy(sx, sy, sw, sh) : QImage();
    const QImage& picture = self ? copy : *from;
    const QRect sourceRect = self ? QRect(0, 0, sw, sh) : QRect(sx, sy, sw, sh);
    return WithPainter(*m_impl, [&](QPainter& p) {
        // SRCINVERT XORs onto the destination; every other code replaces the destination pixels,
        // alpha included.
        p.setCompositionMode(rop == SRCINVERT ? QPainter::RasterOp_SourceXorDestination
                                              : QPainter::CompositionMode_Source);
        // The source part is copied and its colours inverted, then drawn without a source rect.
        if (rop == NOTSRCCOPY) {
            QImage inverted = picture.copy(sourceRect);
            inverted.invertPixels(QImage::InvertRgb);
            p.drawImage(QRect(x, y, width, height), inverted);
            return;
        }
        p.drawImage(QRect(x, y, width, height), picture, sourceRect);
    });
}

CClientDC::CClientDC(CWnd* window) : m_window(window) {
    // A window with an empty buffer leaves the context with no surface, so its drawing calls fail.
    if (window && window->Impl() && !window->Impl()->buffer.isNull())
        platform::detail::AttachToBuffer(*this, &window->Impl()->buffer, std::nullopt);
}

CClientDC::~CClientDC() {
    // Asks the widget to repaint, so drawing done through this context reaches the screen.
    if (m_window && m_window->Impl() && m_window->Impl()->widget) m_window->Impl()->widget->update();
}
