// Ties one document class, one frame class and one view class together.
#pragma once

#include "PlatformTypes.h"

#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;

class CSingleDocTemplate {
  public:
    using DocumentFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*()>;

    CSingleDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate();

    template <class Doc, class Frame, class View> static CSingleDocTemplate* Make(UINT resourceId) {
        return new CSingleDocTemplate(
            resourceId, [] { return new Doc; }, [] { return new Frame; }, [] { return new View; });
    }

    // Creates the document, the frame and the view; returns the frame, or null on failure.
    CFrameWnd* OpenDocumentFile();
    // The size the view is created at: the size it is shown at spares building it twice.
    void SetViewSize(CSize size) { m_viewSize = size; }
    CDocument* Document() const { return m_doc.get(); }

  private:
    UINT m_resourceId;
    DocumentFactory m_document;
    FrameFactory m_frame;
    ViewFactory m_view;
    CSize m_viewSize{640, 480};
    std::unique_ptr<CDocument> m_doc; // the template owns its document
};
