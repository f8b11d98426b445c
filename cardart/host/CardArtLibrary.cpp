/*
 * Checks a plug-in base name, loads the matching shared library and binds the entry points its
 * kind needs: one bitmap function plus a name function for a face set, or those plus design-name
 * and quantity functions for a back group. If any of them is absent the module is released at
 * once, so IsOpen() turns false. Every forwarding method then quietly does nothing or returns 0.
 */
#include "CardArtLibrary.h"

#include "Paths.h"

#include <regex>

namespace {
template <typename Fn> Fn Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}
} // namespace

bool CardArtLibrary::IsValidName(const CString& baseName) {
    // Matches only 1 to 9 or 10 to 49 after the underscore, so "back_7" and "cards_49" pass while
    // "back_0", "cards_05" and "back_50" fail.
    static const std::regex pattern("^(?:cards|back)_(?:[1-9]|[1-4][0-9])$");
    return std::regex_match(baseName.ToUtf8(), pattern);
}

CString CardArtLibrary::PathOf(const CString& baseName) {
    return IsValidName(baseName) ? platform::PluginPath(baseName) : CString();
}

bool CardArtLibrary::Exists(const CString& baseName) {
    const CString path = PathOf(baseName);
    return !path.IsEmpty() && platform::FileReadable(path);
}

CardArtLibrary::CardArtLibrary(const CString& baseName) {
    // An invalid or unreadable name leaves m_module null, and with it every function pointer.
    if (!Exists(baseName)) return;
    m_module = LoadLibrary(baseName);
    if (!m_module) return;
    // Only valid names reach this point, so a prefix other than "cards" can only be "back_".
    m_kind = baseName.Left(5) == "cards" ? Kind::Face : Kind::Back;
    m_getBitmap = Bind<GetBitmapFn>(m_module, "CardsgetBitmap");
    bool complete = m_getBitmap != nullptr;
    if (m_kind == Kind::Face) {
        m_getName = Bind<GetNameFn>(m_module, "CardsgetCardsName");
        complete = complete && m_getName;
    } else {
        m_getName = Bind<GetNameFn>(m_module, "BackgetGroupName");
        m_getDesignName = Bind<GetDesignNameFn>(m_module, "BacksgetCardsName");
        m_getQuantity = Bind<GetQuantityFn>(m_module, "BacksgetQuantity");
        complete = complete && m_getName && m_getDesignName && m_getQuantity;
    }
    // Close() also clears the pointers already bound, so a half-bound plug-in never exposes a
    // callable function.
    if (!complete) Close();
}

CardArtLibrary::~CardArtLibrary() {
    Close();
}

void CardArtLibrary::Close() {
    if (m_module) FreeLibrary(m_module);
    m_module = nullptr;
    m_getBitmap = nullptr;
    m_getName = nullptr;
    m_getDesignName = nullptr;
    m_getQuantity = nullptr;
}

void CardArtLibrary::GetBitmap(CBitmap* bitmap, UINT id) const {
    if (m_getBitmap && bitmap) m_getBitmap(bitmap, id);
}

void CardArtLibrary::GetSetName(CString* name) const {
    if (m_getName && name) m_getName(name);
}

void CardArtLibrary::GetDesignName(CString* name, int design) const {
    if (m_getDesignName && name) m_getDesignName(name, design);
}

int CardArtLibrary::GetQuantity() const {
    // Unbound for face sets and missing plug-ins, so both report 0 designs.
    return m_getQuantity ? m_getQuantity() : 0;
}
