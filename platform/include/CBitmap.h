// A picture in memory (32-bit RGB). Copies between bitmaps are deep, so a picture taken
// from a plug-in stays valid after the plug-in is unloaded.
#pragma once

#include "CGdiObject.h"

#include <memory>

class CDC;
struct BitmapData;

struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
};

class CBitmap : public CGdiObject {
  public:
    CBitmap();
    ~CBitmap() override;

    // Loads picture `id` of the current module's picture table.
    BOOL LoadBitmap(UINT id);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;
    // Deep copy of another bitmap's picture.
    BOOL CopyFrom(const CBitmap& other);
    bool SamePixels(const CBitmap& other) const;

    BitmapData* Data() const { return m_data.get(); }

  protected:
    void Release() override;

  private:
    std::unique_ptr<BitmapData> m_data;
};
