// A static text that behaves as a web link: link colours, underlined while the mouse is
// over it (by default), a hand cursor and a tooltip with the address, and a click opens the
// address with the desktop's handler. A dialog takes over one of its static controls with
// SubclassDlgItem.
#pragma once

#include "Platform.h"

class HyperLink : public CStatic {
  public:
    HyperLink();
    ~HyperLink() override;

    void SetUrl(const CString& url);
    CString GetUrl() const { return m_url; }
    // A hover colour of -1 stands for the system's highlight colour.
    void SetLinkColors(COLORREF normal, COLORREF visited, COLORREF hover);
    COLORREF GetNormalColor() const { return m_normalColor; }
    COLORREF GetVisitedColor() const { return m_visitedColor; }
    COLORREF GetHoverColor() const { return m_hoverColor; }
    void SetVisited(bool visited = true);
    bool IsVisited() const { return m_visited; }
    // A null cursor takes the system's pointing hand.
    void SetHandCursor(HCURSOR cursor);
    HCURSOR GetHandCursor() const { return m_handCursor; }
    // 1 always underlined, 0 never, -1 while the mouse is over it.
    void SetUnderlineMode(int mode);
    int GetUnderlineMode() const { return m_underlineMode; }
    void SetFitToText(bool fit = true);
    bool IsFitToText() const { return m_fitToText; }

    // Opens the address; above 32 when a program took it.
    static int OpenUrl(const CString& url, int show);
    // The message shown when opening failed with `code`.
    static CString OpenErrorText(int code);

    void PreSubclassWindow() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT id) override;
    void OnClicked() override;
    // The mouse, at this point of the control's client area, may have left it.
    void TrackLeave(POINT point);

    static constexpr COLORREF kHighlight = COLORREF(-1);

  private:
    void FitToText();
    // Colour and font as the control's state wants them.
    void ApplyLook();
    void ShowOpenError(int code);

    COLORREF m_normalColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    bool m_over = false;
    bool m_visited = false;
    int m_underlineMode = -1;
    bool m_fitToText = true;
    CString m_url;
    CFont m_underlineFont;
    CFont m_normalFont;
    HCURSOR m_handCursor = nullptr;
    CToolTipCtrl m_tip;
    UINT m_timerId = 100;
};
