// Drawing on a window's back buffer or on a bitmap, with the classic semantics: selected
// pen, brush, font and bitmap stay selected and SelectObject returns the previous one;
// defaults are a black 1-pixel pen, a white brush, black text on an opaque white
// background; nothing is antialiased.
#pragma once

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CString.h"

#include <memory>

class CWnd;

class CDC {
  public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context: it draws on the bitmap selected into it.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;

    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FrameRect(const RECT* rect, CBrush* brush);

    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, RECT* rect, UINT format);
    CSize GetTextExtent(const CString& text) const;

    // 0xFFFFFFFF outside the surface.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
    // GetPixel and SetPixel for a row of points, the surface looked up once for all of them.
    void GetPixels(const POINT* points, int count, COLORREF* colours) const;
    void SetPixels(const POINT* points, int count, const COLORREF* colours);

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                    DWORD rop);

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

  protected:
    std::unique_ptr<Impl> m_impl;
};

// Draws straight onto a window's back buffer; what it draws shows at once and stays
// until a repaint covers it.
class CClientDC : public CDC {
  public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

  private:
    CWnd* m_window;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
