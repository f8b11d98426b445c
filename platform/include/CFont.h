#pragma once

#include "CGdiObject.h"
#include "CString.h"

class CDC;

class CFont : public CGdiObject {
  public:
    // height < 0: character height in pixels; height > 0: cell height in pixels.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const CString& faceName);
    // pointSize in tenths of a point, at 96 pixels per inch.
    BOOL CreatePointFont(int pointSize, const CString& faceName, CDC* dc = nullptr);

    // Character height in pixels, weight, style and the face actually used.
    int PixelHeight() const { return m_pixelHeight; }
    int Weight() const { return m_weight; }
    bool Italic() const { return m_italic; }
    bool Underline() const { return m_underline; }
    const CString& Face() const { return m_face; }

    // Our fonts stand in for the classic faces with their metric twins.
    static CString MapFace(const CString& face);

  private:
    int m_pixelHeight = 13;
    int m_weight = FW_NORMAL;
    bool m_italic = false;
    bool m_underline = false;
    CString m_face;
};
