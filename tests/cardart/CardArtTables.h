// What each shipped card-art plug-in holds: its kind, names and design count.
#pragma once

#include <array>
#include <string>
#include <vector>

// There is one row per shipped plug-in. baseName is the plug-in's name without folder or
// extension, face tells a face set from a back group, and setName is what GetSetName must give.
struct ShippedLibrary {
    const char* baseName;
    bool face;
    const char* setName;
    std::vector<std::string> designs; // back groups only
};

// The array is a function-local static, built on the first call and shared by every caller, so
// references to its rows stay valid for the whole run. The 8 fixes the number of rows.
inline const std::array<ShippedLibrary, 8>& ShippedLibraries() {
    static const std::array<ShippedLibrary, 8> libraries{{
        {"cards_1", true, "Kardelo", {}},
        {"cards_2", true, "Windows", {}},
        {"back_1", false, "Default", {"Default", "Joker"}},
        {"back_2", false, "Windows", {"Rose", "Solitaire1", "Castle", "Solitaire2", "Poker", "Beach"}},
        {"back_3", false, "Erotic", {"Girl1", "Girl2", "Girl3", "Girl4", "Girl5", "Girl6", "Girl7", "Girl8"}},
        {"back_4",
         false,
         "Cars",
         {"Mercedes", "Jaguar", "Lamborghini1", "Lamborghini2", "MacLaren", "BMW", "Porsche1", "Porsche2"}},
        {"back_5",
         false,
         "Stars",
         {"Milky Way", "Orion", "Big Dipper", "Comet", "Nebula", "Polaris", "Meteors", "Galaxy"}},
        {"back_6",
         false,
         "Movies",
         {"American Pie", "Bad Boys", "Fast and Furios", "Karibsk Pirati", "Lord of The Rings",
          "Men in Black", "The Matrix", "Tomb Raider"}},
    }};
    return libraries;
}

// The picture ids a plug-in holds: the 52 face ids, or the designs 1 to N.
inline std::vector<unsigned> PictureIds(const ShippedLibrary& library) {
    std::vector<unsigned> ids;
    if (library.face) {
        // Face ids are suit × 100 + rank with ranks 2 to 14, so 4 × 13 = 52 ids run from 102 to
        // 414.
        for (unsigned suit = 1; suit <= 4; ++suit)
            for (unsigned rank = 2; rank <= 14; ++rank)
                ids.push_back(suit * 100 + rank);
    } else {
        // Back ids run from 1 to the number of designs, e.g. 1 to 6 for back_2.
        for (unsigned design = 1; design <= library.designs.size(); ++design)
            ids.push_back(design);
    }
    return ids;
}
