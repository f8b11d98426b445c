// Copies the pictures a card game needs out of the card-art plug-ins named in the profile,
// with the fixed fallback to the first face set and the first back group. When even those
// are missing the user is told which file to fetch and the program ends.
#pragma once

#include "CBitmap.h"
#include "CString.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CardArtLibrary;

class CardArtLoader {
  public:
    // How the program ends when no card art can be loaded; tests replace it.
    using ExitHandler = std::function<void(int status)>;
    // The status the program ends with without card art: a failure, not a normal end.
    static constexpr int kMissingArtStatus = 1;

    // The face set the table shows: the one named in the profile, or the first when that
    // one is missing or unusable. Not open when neither is there.
    static std::unique_ptr<CardArtLibrary> OpenFaces();
    // Loads face ids[i] into bitmaps[i]. False after the fatal messages (the program has
    // been told to end).
    static bool LoadFaces(const std::vector<UINT>& ids, std::span<CBitmap> bitmaps);
    // Loads the chosen back design into `back`. False after the fatal messages.
    static bool LoadBack(CBitmap& back);

    // An empty handler restores the real end of the process.
    static void SetExitHandler(ExitHandler handler);

  private:
    static void Fatal(const CString& baseName);
};
