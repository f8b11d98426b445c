// Base of pens, brushes, fonts and bitmaps. An object holds its system resource from
// Create… until DeleteObject or destruction.
#pragma once

#include "PlatformTypes.h"

class CGdiObject {
  public:
    CGdiObject() = default;
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Non-null while the object holds a resource.
    const void* GetSafeHandle() const { return m_created ? this : nullptr; }
    BOOL DeleteObject() {
        BOOL had = m_created;
        Release();
        m_created = false;
        return had;
    }

  protected:
    virtual void Release() {}
    bool m_created = false;
};
