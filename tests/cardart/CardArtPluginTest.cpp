// The shipped face sets and back groups, through the host's loader: names, counts,
// pictures, the ids they lack, and loading them again and side by side.
#include "CardArtLibrary.h"
#include "CardArtTables.h"

#include "CBitmap.h"
#include "Internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Every picture, whether a face or a back design, is expected to be 71 by 96 pixels.
constexpr int kWidth = 71;
constexpr int kHeight = 96;

// Taken holds what one loading of a plug-in gave. Its bitmaps are owned by unique_ptr in a map
// ordered by picture id, so they can be compared after the library has gone.
struct Taken {
    CString setName;
    std::vector<CString> designNames;
    std::map<unsigned, std::unique_ptr<CBitmap>> pictures;
};

// Loads the plug-in, takes all its names and pictures, and unloads it again.
Taken TakeAll(const ShippedLibrary& shipped) {
    Taken taken;
    // The library lives only for this call. The names and pictures copied into Taken must stay
    // usable after it is destroyed.
    CardArtLibrary library(shipped.baseName);
    EXPECT_TRUE(library.IsOpen()) << shipped.baseName;
    // The preset "Undefined" lets a call that writes nothing show up unchanged in the result.
    taken.setName = "Undefined";
    library.GetSetName(&taken.setName);
    // The bound comes from the plug-in itself. Face sets are expected to report 0 designs, so
    // their designNames stays empty.
    for (int design = 1; design <= library.GetQuantity(); ++design) {
        CString name = "Undefined";
        library.GetDesignName(&name, design);
        taken.designNames.push_back(name);
    }
    // The ids come from the table, not the plug-in. An id the plug-in lacks therefore leaves an
    // empty bitmap, which EveryPictureIsACard catches.
    for (unsigned id : PictureIds(shipped)) {
        auto bitmap = std::make_unique<CBitmap>();
        library.GetBitmap(bitmap.get(), id);
        taken.pictures[id] = std::move(bitmap);
    }
    return taken;
}

// This reaches into the bitmap's internal data for its QImage. It is called only on bitmaps
// expected to hold a picture.
const QImage& Pixels(const CBitmap& bitmap) {
    return bitmap.Data()->image;
}

class ShippedLibraryTest : public testing::TestWithParam<ShippedLibrary> {};

TEST_P(ShippedLibraryTest, NamesAndDesignCount) {
    const ShippedLibrary& shipped = GetParam();
    CardArtLibrary library(shipped.baseName);
    ASSERT_TRUE(library.IsOpen());
    EXPECT_EQ(library.GetKind(), shipped.face ? CardArtLibrary::Kind::Face : CardArtLibrary::Kind::Back);
    CString name = "Undefined";
    library.GetSetName(&name);
    EXPECT_EQ(name.ToUtf8(), shipped.setName);
    EXPECT_EQ(library.GetQuantity(), int(shipped.designs.size()));
    for (std::size_t i = 0; i < shipped.designs.size(); ++i) {
        CString design = "Undefined";
        library.GetDesignName(&design, int(i + 1));
        EXPECT_EQ(design.ToUtf8(), shipped.designs[i]) << "design " << i + 1;
    }
}

TEST_P(ShippedLibraryTest, DesignNumbersOutsideTheGroupLeaveThePresetName) {
    const ShippedLibrary& shipped = GetParam();
    CardArtLibrary library(shipped.baseName);
    ASSERT_TRUE(library.IsOpen());
    const int n = int(shipped.designs.size());
    // The values 0, n + 1 and -1 sit just outside the range. 9 is past every shipped group, since
    // the largest has 8 designs, and 1000 is far out.
    for (int design : {0, n + 1, -1, 9, 1000}) {
        CString name = "Undefined";
        library.GetDesignName(&name, design);
        EXPECT_EQ(name, "Undefined") << "design " << design;
    }
}

TEST_P(ShippedLibraryTest, EveryPictureIsACard) {
    const Taken taken = TakeAll(GetParam());
    for (const auto& [id, bitmap] : taken.pictures) {
        ASSERT_NE(bitmap->GetSafeHandle(), nullptr) << "id " << id;
        EXPECT_EQ(bitmap->GetSize(), CSize(kWidth, kHeight)) << "id " << id;
        // Each picture is compared only with those of a lower id, so each pair is checked once.
        // The 52 faces give 52 × 51 / 2 = 1326 comparisons.
        for (const auto& [other, otherBitmap] : taken.pictures)
            if (other < id) {
                EXPECT_FALSE(bitmap->SamePixels(*otherBitmap)) << "ids " << other << " and " << id;
            }
    }
}

TEST_P(ShippedLibraryTest, AbsentIdsLeaveTheBitmapEmpty) {
    const ShippedLibrary& shipped = GetParam();
    CardArtLibrary library(shipped.baseName);
    ASSERT_TRUE(library.IsOpen());
    // The face ids fall just outside suits 1 to 4 or ranks 2 to 14: 101 has rank 1, 115 rank 15,
    // 14 suit 0 and 502 suit 5. The back ids are one past the last design, 9 beyond any group, and
    // the face ids 102 and 414, which a back group must not answer.
    const std::vector<unsigned> absent =
        shipped.face
            ? std::vector<unsigned>{0, 1, 14, 100, 101, 115, 201, 215, 301, 415, 502, 0xFFFFFFFFu}
            : std::vector<unsigned>{0, unsigned(shipped.designs.size() + 1), 9, 102, 414, 0xFFFFFFFFu};
    for (unsigned id : absent) {
        CBitmap bitmap;
        library.GetBitmap(&bitmap, id);
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr) << "id " << id;
        // An empty bitmap also reports a zero size.
        EXPECT_EQ(bitmap.GetSize(), CSize()) << "id " << id;
    }
}

TEST_P(ShippedLibraryTest, LoadingTwiceGivesTheSamePicturesAndNames) {
    const Taken first = TakeAll(GetParam());
    const Taken second = TakeAll(GetParam());
    EXPECT_EQ(first.setName, second.setName);
    EXPECT_EQ(first.designNames, second.designNames);
    ASSERT_EQ(first.pictures.size(), second.pictures.size());
    for (const auto& [id, bitmap] : first.pictures)
        EXPECT_TRUE(bitmap->SamePixels(*second.pictures.at(id))) << "id " << id;
}

// Every TEST_P runs once per shipped plug-in, with the base name as the suffix, e.g.
// Shipped/ShippedLibraryTest.NamesAndDesignCount/back_2.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLibraryTest, testing::ValuesIn(ShippedLibraries()),
                         [](const testing::TestParamInfo<ShippedLibrary>& info) {
                             return std::string(info.param.baseName);
                         });

// A number card of a red suit shows red pips, one of a black suit none: the ids follow
// suit x 100 + rank with 1 clubs, 2 diamonds, 3 hearts, 4 spades.
TEST(FaceSets, SuitColoursFollowTheIds) {
    for (const char* name : {"cards_1", "cards_2"}) {
        CardArtLibrary library(name);
        ASSERT_TRUE(library.IsOpen());
        for (unsigned suit = 1; suit <= 4; ++suit)
            for (unsigned rank = 2; rank <= 10; ++rank) {
                CBitmap bitmap;
                library.GetBitmap(&bitmap, suit * 100 + rank);
                ASSERT_NE(bitmap.GetSafeHandle(), nullptr);
                int red = 0;
                const QImage& image = Pixels(bitmap);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb c = image.pixel(x, y);
                        // A pixel counts as red when red is above 150 and green and blue are both
                        // below 90. A red-suit number card needs more than 40 such pixels, and a
                        // black one none at all.
                        if (qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90) ++red;
                    }
                const bool redSuit = suit == 2 || suit == 3;
                if (redSuit)
                    EXPECT_GT(red, 40) << name << " id " << suit * 100 + rank;
                else
                    EXPECT_EQ(red, 0) << name << " id " << suit * 100 + rank;
            }
    }
}

// Every back design keeps a white border all round, inside its outline.
TEST(BackGroups, DesignsHaveAWhiteBorder) {
    for (const ShippedLibrary& shipped : ShippedLibraries()) {
        if (shipped.face) continue;
        const Taken taken = TakeAll(shipped);
        for (const auto& [id, bitmap] : taken.pictures) {
            const QImage& image = Pixels(*bitmap);
            int dark = 0;
            // The columns x = 2 and x = 68 are checked for y from 4 to 91, and the rows y = 2 and
            // y = 93 for x from 4 to 66. The last four pixels at each end are skipped, and any
            // pixel that is not pure white counts as dark.
            for (int y = 4; y < kHeight - 4; ++y)
                for (int x : {2, kWidth - 3})
                    dark += image.pixel(x, y) != qRgb(255, 255, 255);
            for (int x = 4; x < kWidth - 4; ++x)
                for (int y : {2, kHeight - 3})
                    dark += image.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_EQ(dark, 0) << shipped.baseName << " design " << id;
        }
    }
}

// Pictures from several plug-ins loaded at once each come from their own plug-in, and
// stay valid after all of them are unloaded.
TEST(Plugins, LoadedSideBySide) {
    // The bitmaps are declared outside both blocks, so they outlive every library. The checks
    // after the blocks show the pictures stay valid once the plug-ins are unloaded.
    CBitmap kardelo, windows, back, kardeloAlone;
    {
        CardArtLibrary faces1("cards_1");
        CardArtLibrary backs("back_1");
        CardArtLibrary faces2("cards_2");
        ASSERT_TRUE(faces1.IsOpen() && backs.IsOpen() && faces2.IsOpen());
        faces1.GetBitmap(&kardelo, 114);
        backs.GetBitmap(&back, 1);
        faces2.GetBitmap(&windows, 114);
        // One string is reused for three calls, so each EXPECT passes only if its own call
        // overwrote the name.
        CString name = "Undefined";
        faces1.GetSetName(&name);
        EXPECT_EQ(name, "Kardelo");
        backs.GetSetName(&name);
        EXPECT_EQ(name, "Default");
        faces2.GetSetName(&name);
        EXPECT_EQ(name, "Windows");
    }
    {
        // Loading cards_1 on its own gives a reference picture, which is then compared with the
        // one taken while three plug-ins were loaded.
        CardArtLibrary faces1("cards_1");
        faces1.GetBitmap(&kardeloAlone, 114);
    }
    for (const CBitmap* bitmap : {&kardelo, &windows, &back})
        EXPECT_EQ(bitmap->GetSize(), CSize(kWidth, kHeight));
    EXPECT_TRUE(kardelo.SamePixels(kardeloAlone));
    EXPECT_FALSE(kardelo.SamePixels(windows));
    EXPECT_FALSE(kardelo.SamePixels(back));
}

// A face set answers only to its own two functions, a back group only to its four.
TEST(Plugins, ExportsByKind) {
    // CardsgetBitmap belongs to both kinds. Each plug-in is checked against all five names, so an
    // extra export fails just as a missing one does.
    const std::vector<const char*> faceExports{"CardsgetBitmap", "CardsgetCardsName"};
    const std::vector<const char*> backExports{"BackgetGroupName", "BacksgetCardsName", "BacksgetQuantity",
                                               "CardsgetBitmap"};
    for (const ShippedLibrary& shipped : ShippedLibraries()) {
        HMODULE module = LoadLibrary(shipped.baseName);
        ASSERT_NE(module, nullptr) << shipped.baseName;
        const auto& own = shipped.face ? faceExports : backExports;
        for (const char* name : {"CardsgetBitmap", "CardsgetCardsName", "BackgetGroupName",
                                 "BacksgetCardsName", "BacksgetQuantity"}) {
            const bool expected = std::find_if(own.begin(), own.end(), [&](const char* n) {
                                      return std::string(n) == name;
                                  }) != own.end();
            EXPECT_EQ(GetProcAddress(module, name) != nullptr, expected) << shipped.baseName << " " << name;
        }
        FreeLibrary(module);
    }
}

// Null arguments reach the plug-in functions only from a careless host: they do nothing.
TEST(Plugins, NullArgumentsAreIgnored) {
    HMODULE faces = LoadLibrary("cards_1");
    HMODULE backs = LoadLibrary("back_2");
    ASSERT_NE(faces, nullptr);
    ASSERT_NE(backs, nullptr);
    // The casts carry the signatures the test assumes for each export. A null pointer must return
    // without effect, which the test shows only by not crashing.
    reinterpret_cast<void (*)(CBitmap*, UINT)>(GetProcAddress(faces, "CardsgetBitmap"))(nullptr, 114);
    reinterpret_cast<void (*)(CString*)>(GetProcAddress(faces, "CardsgetCardsName"))(nullptr);
    reinterpret_cast<void (*)(CBitmap*, UINT)>(GetProcAddress(backs, "CardsgetBitmap"))(nullptr, 1);
    reinterpret_cast<void (*)(CString*)>(GetProcAddress(backs, "BackgetGroupName"))(nullptr);
    reinterpret_cast<void (*)(CString*, int)>(GetProcAddress(backs, "BacksgetCardsName"))(nullptr, 1);
    FreeLibrary(faces);
    FreeLibrary(backs);
}

} // namespace
