/*
 * A do-nothing document base: new documents succeed, and Serialize ignores the empty archive.
 */
#pragma once

#include "PlatformTypes.h"

class CArchive {};

class CDocument {
  public:
    virtual ~CDocument() = default;
    virtual BOOL OnNewDocument() { return TRUE; }
    virtual void Serialize(CArchive& archive) { (void)archive; }
};
