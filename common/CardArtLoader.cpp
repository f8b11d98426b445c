/*
 * Opens card-art plug-ins through CardArtLibrary, falling back to "cards_1" or "back_1", and
 * copies their pictures into caller-owned bitmaps. When no usable plug-in exists, Fatal() raises
 * the end-of-program flag, shows two messages, then calls the replaceable exit handler or ends the
 * process. The handler and the flag are function-local statics, so they are shared by every call.
 */
#include "CardArtLoader.h"

#include "CardArtLibrary.h"
#include "Main.h"
#include "MessageBox.h"
#include "Process.h"
#include "Profile.h"

#include <memory>

namespace {
const char* kOptions = "Options";

CardArtLoader::ExitHandler& Handler() {
    static CardArtLoader::ExitHandler handler;
    return handler;
}

bool& EndingFlag() {
    static bool ending = false;
    return ending;
}

// The chosen plug-in, or the first of its kind when the chosen one is missing or unusable.
std::unique_ptr<CardArtLibrary> Open(const CString& chosen, const char* fallback) {
    // The fallback is tried only when the chosen library is not open, and it may itself fail to
    // open.
    auto library = std::make_unique<CardArtLibrary>(chosen);
    if (!library->IsOpen()) library = std::make_unique<CardArtLibrary>(fallback);
    return library;
}
} // namespace

void CardArtLoader::SetExitHandler(ExitHandler handler) {
    Handler() = std::move(handler);
}

bool CardArtLoader::Ending() {
    return EndingFlag();
}

void CardArtLoader::Fatal(const CString& baseName) {
    // Raised before the message boxes, because their modal loops keep timers firing and Ending()
    // must already be true then.
    EndingFlag() = true;
    AfxMessageBox(Main::LanguageText("Missing") + " " + Main::LanguageText("file") + " " + baseName + ".so",
                  MB_OK);
    AfxMessageBox(Main::LanguageText("Download this fail from") + " " + Main::LanguageText("domain"), MB_OK);
    if (Handler()) {
        Handler()(kMissingArtStatus);
        // Lowered only on the handler path; the real process exit never returns.
        EndingFlag() = false; // a test's handler returns, and the run goes on
    } else
        platform::ExitProcess(kMissingArtStatus);
}

std::unique_ptr<CardArtLibrary> CardArtLoader::OpenFaces() {
    return OpenFaces(platform::GetProfileString(kOptions, "face", "cards_1"));
}

std::unique_ptr<CardArtLibrary> CardArtLoader::OpenFaces(const CString& chosen) {
    return Open(chosen, "cards_1");
}

std::unique_ptr<CardArtLibrary> CardArtLoader::OpenBack(const CString& chosen, int& design) {
    auto library = std::make_unique<CardArtLibrary>(chosen);
    if (!library->IsOpen()) {
        library = std::make_unique<CardArtLibrary>("back_1");
        // The stored design number belongs to the chosen group, so it means nothing for the
        // fallback.
        design = 1; // the fallback group's first design
    }
    // Out-of-range designs become 1: asking for design 7 of a group with 5 gives 1, and so does 0.
    // A library that is still closed leaves `design` untouched.
    if (library->IsOpen() && (design < 1 || design > library->GetQuantity())) design = 1;
    return library;
}

bool CardArtLoader::LoadFaces(const std::vector<UINT>& ids, std::span<CBitmap> bitmaps) {
    const auto library = OpenFaces();
    if (!library->IsOpen()) {
        // The message names the profile's choice, not "cards_1", even though both failed.
        Fatal(platform::GetProfileString(kOptions, "face", "cards_1"));
        return false;
    }
    // Stops at the shorter of the two, so surplus ids or bitmaps are ignored.
    for (std::size_t i = 0; i < ids.size() && i < bitmaps.size(); ++i) {
        bitmaps[i].DeleteObject(); // an id the set lacks leaves the picture empty
        library->GetBitmap(&bitmaps[i], ids[i]);
    }
    return true;
}

bool CardArtLoader::LoadBack(CBitmap& back) {
    const CString chosen = platform::GetProfileString(kOptions, "back", "back_1");
    // Only the local copy is corrected by OpenBack; the profile keeps its stored value.
    int design = platform::GetProfileInt(kOptions, "grab", 1); // changed for this load only
    const auto library = OpenBack(chosen, design);
    if (!library->IsOpen()) {
        Fatal(chosen);
        return false;
    }
    back.DeleteObject();
    library->GetBitmap(&back, UINT(design));
    return true;
}
