// The document of the single-document shell. The program has no document file.
#pragma once

#include "CDocument.h"

class CTrumvaleDoc : public CDocument {
  public:
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }
    void Serialize(CArchive&) override {}
};
