// The window in which a document is drawn. It paints into its back buffer through
// OnDraw; the screen shows the buffer.
#pragma once

#include "CWnd.h"

class CDocument;

class CView : public CWnd {
  public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_document; }
    void SetDocument(CDocument* document) { m_document = document; }

    virtual void OnDraw(CDC* dc) = 0;
    void OnPaint(CDC* dc) override { OnDraw(dc); }

    // Makes the view a child of `frame` with the given client size.
    BOOL Create(CWnd* frame, int width, int height);

  private:
    CDocument* m_document = nullptr;
};
