/*
 * A brush that only records a colour or a null flag. CreateSolidBrush and CreateNullBrush each
 * mark it created, so GetSafeHandle becomes non-null and DeleteObject reports TRUE.
 */
#pragma once

#include "CGdiObject.h"

class CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color) {
        m_color = color, m_null = false, m_created = true;
        return TRUE;
    }
    // A brush that paints nothing (the stock hollow brush).
    BOOL CreateNullBrush() {
        m_null = true, m_created = true;
        return TRUE;
    }

    COLORREF Color() const { return m_color; }
    bool IsNull() const { return m_null; }

  private:
    COLORREF m_color = RGB(255, 255, 255);
    bool m_null = false;
};
