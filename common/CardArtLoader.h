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
    // The same for a face set named here rather than in the profile.
    static std::unique_ptr<CardArtLibrary> OpenFaces(const CString& chosen);
    // The back group `chosen`, or the first group with its design 1 when the chosen one is
    // missing or unusable. A design the group lacks becomes 1, so that a back is never
    // blank. Not open when neither group is there.
    static std::unique_ptr<CardArtLibrary> OpenBack(const CString& chosen, int& design);
    // Loads face ids[i] into bitmaps[i]. False after the fatal messages (the program has
    // been told to end).
    static bool LoadFaces(const std::vector<UINT>& ids, std::span<CBitmap> bitmaps);
    // Loads the chosen back design into `back`. False after the fatal messages.
    static bool LoadBack(CBitmap& back);

    // An empty handler restores the real end of the process.
    static void SetExitHandler(ExitHandler handler);

    // Tells the user which plug-in is missing and where to get it, and ends the program.
    static void Fatal(const CString& baseName);
    // True while those last messages are up: the game they interrupted neither plays nor
    // paints behind them (the timers keep ticking in a message box's loop).
    static bool Ending();
};
