/*
 * A pen that only records style, width and colour. CreatePen sets all three and marks it created;
 * an uncreated pen reads as a solid, 1-pixel black pen.
 */
#pragma once

#include "CGdiObject.h"

class CPen : public CGdiObject {
  public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color) {
        m_style = style, m_width = width, m_color = color, m_created = true;
        return TRUE;
    }

    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

  private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};
