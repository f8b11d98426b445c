// A card-art plug-in, loaded for as long as this object lives. Only the program's own face
// sets ("cards_N") and back groups ("back_N"), N from 1 to 49, written without leading
// zeros, are opened, from the plug-in folder. A file that is absent, that the loader
// refuses, or that lacks one of its kind's functions counts as missing: IsOpen() is false
// and every call does nothing, so no caller ever calls through a null pointer.
#pragma once

#include "CString.h"
#include "Module.h"
#include "PlatformTypes.h"

class CBitmap;

class CardArtLibrary {
  public:
    enum class Kind { Face, Back };

    explicit CardArtLibrary(const CString& baseName);
    ~CardArtLibrary();
    CardArtLibrary(const CardArtLibrary&) = delete;
    CardArtLibrary& operator=(const CardArtLibrary&) = delete;

    // True for "cards_N" and "back_N" with N from 1 to 49.
    static bool IsValidName(const CString& baseName);
    // Absolute path of the plug-in file for a valid name, empty otherwise.
    static CString PathOf(const CString& baseName);
    // True when the plug-in file of a valid name exists and can be read.
    static bool Exists(const CString& baseName);

    bool IsOpen() const { return m_module != nullptr; }
    Kind GetKind() const { return m_kind; }

    // Loads picture `id` (a face id, or a design number of a back group) into `bitmap`.
    void GetBitmap(CBitmap* bitmap, UINT id) const;
    // The face set's name, or the back group's name.
    void GetSetName(CString* name) const;
    // Back groups: the name of design 1 to N; other numbers leave `name` as it was.
    void GetDesignName(CString* name, int design) const;
    // Back groups: the number of designs N; 0 for a face set or a missing plug-in.
    int GetQuantity() const;

  private:
    using GetBitmapFn = void (*)(CBitmap*, UINT);
    using GetNameFn = void (*)(CString*);
    using GetDesignNameFn = void (*)(CString*, int);
    using GetQuantityFn = int (*)();

    void Close();

    HMODULE m_module = nullptr;
    Kind m_kind = Kind::Face;
    GetBitmapFn m_getBitmap = nullptr;
    GetNameFn m_getName = nullptr;
    GetDesignNameFn m_getDesignName = nullptr;
    GetQuantityFn m_getQuantity = nullptr;
};
