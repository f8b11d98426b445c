// A window. Handlers are plain virtual members; the base versions do nothing.
#pragma once

#include "CString.h"
#include "Cursor.h"
#include "PlatformTypes.h"

#include <memory>

class CDC;
class CFont;
class CMenu;
class CCmdUI;
struct WindowImpl;

struct CREATESTRUCT {
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

class CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Non-null while the window exists.
    const void* GetSafeHwnd() const;

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    // Repaints what is invalid now, without waiting for the event loop.
    void UpdateWindow();
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ScreenToClient(POINT* point) const;
    BOOL ShowWindow(int show);
    BOOL IsWindowVisible() const;
    // Hidden itself (by ShowWindow or its template), whether or not its parent is shown.
    bool IsWindowHidden() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void CenterWindow();
    BOOL DestroyWindow();
    CWnd* GetParent() const { return m_parent; }
    void SetParent(CWnd* parent) { m_parent = parent; }
    void SetFocus();

    // Takes over the dialog control `id` of `parent`: from now on this object stands for it
    // and its mouse moves and clicks reach this object's handlers. PreSubclassWindow runs
    // first, with the control already bound.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    virtual void PreSubclassWindow() {}
    // The font the window shows its text in, and a copy of it.
    void SetFont(const CFont* font);
    void GetFont(CFont& font) const;
    // The cursor shown while the mouse is over the window.
    void SetWindowCursor(HCURSOR cursor);

    // Timer periods below 16 ms run at 16 ms.
    UINT SetTimer(UINT id, UINT milliseconds, void* unused = nullptr);
    BOOL KillTimer(UINT id);
    bool HasTimer(UINT id) const;
    int TimerPeriod(UINT id) const; // effective period, 0 when not set

    CMenu* GetMenu() const;
    void DrawMenuBar();

    // Commands by id: OnCommand runs one, OnUpdateCommand fills a menu entry's state.
    // Each returns true when this window handles the id.
    virtual bool OnCommand(UINT id);
    virtual bool OnUpdateCommand(CCmdUI* ui);

    virtual int OnCreate(CREATESTRUCT* cs);
    virtual void OnDestroy() {}
    virtual void OnTimer(UINT id) { (void)id; }
    virtual void OnLButtonDown(UINT flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnLButtonUp(UINT flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnLButtonDblClk(UINT flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnRButtonDown(UINT flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnMouseMove(UINT flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags) { (void)key, (void)repeat, (void)flags; }
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    // Paints the invalid part of the window's back buffer.
    virtual void OnPaint(CDC* dc) { (void)dc; }

    WindowImpl* Impl() const { return m_impl.get(); }

  protected:
    std::unique_ptr<WindowImpl> m_impl;
    CWnd* m_parent = nullptr;
};

CWnd* AfxGetMainWnd();
