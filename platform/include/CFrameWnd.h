// The main window: caption, menu bar and the view as its client area.
#pragma once

#include "CWnd.h"

class CView;

class CFrameWnd : public CWnd {
  public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates the window with the menu of resource `resourceId`.
    BOOL LoadFrame(UINT resourceId);
    void SetActiveView(CView* view);
    CView* GetActiveView() const { return m_view; }
    DWORD GetStyle() const { return m_style; }

    // Sizes the whole window so that the view's client area is width × height.
    void SetClientSize(int width, int height);

    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CCmdUI* ui) override;
    // Destroying the frame destroys its view first.
    void OnDestroy() override;

  private:
    CView* m_view = nullptr;
    DWORD m_style = 0;
};
