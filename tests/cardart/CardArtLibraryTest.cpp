// The host's plug-in helper: which names it accepts, where it looks, and that a file it
// cannot use counts as missing.
#include "CardArtLibrary.h"

#include "CBitmap.h"
#include "Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A missing plug-in does nothing when called: names keep their preset, bitmaps stay empty.
void ExpectInert(const CardArtLibrary& library) {
    EXPECT_FALSE(library.IsOpen());
    CString name = "Undefined";
    library.GetSetName(&name);
    library.GetDesignName(&name, 1);
    EXPECT_EQ(name, "Undefined");
    EXPECT_EQ(library.GetQuantity(), 0);
    CBitmap bitmap;
    library.GetBitmap(&bitmap, 114);
    library.GetBitmap(&bitmap, 1);
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
}

TEST(CardArtLibrary, AcceptsOnlyFaceAndBackNamesUpTo49) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"cards_1", true},
        {"back_1", true},
        {"cards_49", true},
        {"back_10", true},
        {"cards_0", false},
        {"cards_50", false},
        {"back_99", false},
        {"cards_01", false},
        {"back_007", false},
        {"cards_", false},
        {"back_-1", false},
        {"cards_1.dll", false},
        {"cards_1.so", false},
        {"Cards_1", false},
        {"cards_1 ", false},
        {" back_1", false},
        {"language", false},
        {"cards_1x", false},
        {"", false},
        {"../trumvale/cards_1", false},
        {"/tmp/cards_1", false},
        {"cards_1/../back_1", false},
        {"face_1", false},
        {"cards_1\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardArtLibrary::IsValidName(c.name), c.valid) << '"' << c.name << '"';
        EXPECT_EQ(CardArtLibrary::PathOf(c.name).IsEmpty(), !c.valid) << '"' << c.name << '"';
        if (!c.valid) ExpectInert(CardArtLibrary(c.name));
    }
}

TEST(CardArtLibrary, PathIsInThePluginFolder) {
    EXPECT_EQ(CardArtLibrary::PathOf("cards_2"), platform::PluginDir() + "/cards_2.so");
    EXPECT_EQ(CardArtLibrary::PathOf("back_49"), platform::PluginDir() + "/back_49.so");
    EXPECT_TRUE(CardArtLibrary::Exists("cards_1"));
    EXPECT_FALSE(CardArtLibrary::Exists("cards_49"));
    EXPECT_FALSE(CardArtLibrary::Exists("language"));
}

TEST(CardArtLibrary, AbsentPluginIsMissing) {
    ExpectInert(CardArtLibrary("back_49"));
}

// A plug-in folder of our own making, with files under plug-in names that are not what
// their names promise.
class UnusablePlugins : public testing::Test {
  protected:
    void SetUp() override {
        const fs::path shipped = fs::path(platform::PluginDir().ToUtf8());
        m_root = fs::temp_directory_path() / ("trumvale-cardart-" + std::to_string(getpid()));
        const fs::path folder = m_root / "lib/trumvale";
        fs::create_directories(folder);
        fs::copy_file(shipped / "cards_1.so", folder / "back_7.so");  // a face set lacks the back functions
        fs::copy_file(shipped / "back_1.so", folder / "cards_7.so");  // a back group lacks CardsgetCardsName
        fs::copy_file(shipped / "cards_1.so", folder / "cards_3.so"); // a good one
        std::ofstream(folder / "cards_8.so") << "not a library";
        fs::create_directory(folder / "back_8.so");
        setenv("TRUMVALE_ROOT", m_root.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TRUMVALE_ROOT");
        fs::remove_all(m_root);
    }

  private:
    fs::path m_root;
};

TEST_F(UnusablePlugins, CountAsMissing) {
    for (const char* name : {"back_7", "cards_7", "cards_8", "back_8"}) {
        SCOPED_TRACE(name);
        ExpectInert(CardArtLibrary(name));
    }
    CardArtLibrary good("cards_3");
    EXPECT_TRUE(good.IsOpen());
    CString name;
    good.GetSetName(&name);
    EXPECT_EQ(name, "Kardelo");
}

} // namespace
