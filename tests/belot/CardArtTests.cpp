// The card pictures of a Belote game: the chosen plug-ins, the fallback to the first face
// set and back group, the end of the program without either, and each slot's picture.
#include "BelotFixture.h"

#include "CardArtLibrary.h"
#include "CardArtLoader.h"
#include "Paths.h"
#include "Profile.h"

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// A picture as a plug-in hands it out.
bool SameAs(const CBitmap& bitmap, const char* plugin, UINT id) {
    // A fresh library of the named plug-in hands out the expected picture. The check is false when
    // that library has nothing for the id, so an empty bitmap never matches an empty one.
    CBitmap expected;
    CardArtLibrary(plugin).GetBitmap(&expected, id);
    return expected.GetSafeHandle() && bitmap.SamePixels(expected);
}

// Each test gets its own temporary profile and plug-in folder. The loader's exit handler only
// records statuses here, so a request to end the program can be checked without the test binary
// ending.
class CardArt : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::SetLanguage("English");
        // The statuses gathered here are what the tests compare against kMissingArtStatus; an
        // empty list means the loader never asked to end.
        CardArtLoader::SetExitHandler([this](int status) { exits.push_back(status); });
    }
    void TearDown() override {
        // Both the handler and the folder override are reset, so the next test starts with the
        // real exit and the default plug-in folder.
        CardArtLoader::SetExitHandler(nullptr);
        unsetenv("TRUMVALE_PLUGIN_DIR");
    }
    // A plug-in folder holding copies of some of the shipped plug-ins, and other files.
    void UsePlugins(std::initializer_list<const char*> shipped,
                    std::initializer_list<const char*> broken = {}) {
        // The shipped folder is read before the override is set at the end of this method, so the
        // copies come from the folder in use until then.
        const fs::path from = platform::PluginDir().ToUtf8();
        for (const char* name : shipped)
            fs::copy_file(from / (std::string(name) + ".so"),
                          fs::path(folder.Path()) / (std::string(name) + ".so"));
        for (const char* name : broken)
            std::ofstream(fs::path(folder.Path()) / (std::string(name) + ".so")) << "not a library";
        setenv("TRUMVALE_PLUGIN_DIR", folder.Path().c_str(), 1);
    }
    // The player count is set first because it decides how many faces are loaded: 24 for two or
    // three players, 32 for four.
    void Load(Belot& game, int players) {
        game.BrIgrachi = players;
        game.LoadCardArt();
    }

    kit::TempProfile profile;
    kit::TempDir folder;
    kit::ScriptedUi ui;
    std::vector<int> exits;
};

// With four players, slot 0 is the 7 of clubs (bitmap 107) and slot 31 is the ace of spades (414).
// Design 2 of back_2 becomes the shared back that KartiBmp[0] points to.
TEST_F(CardArt, TheChosenFaceSetAndBackDesign) {
    platform::WriteProfileString("Options", "face", "cards_2");
    platform::WriteProfileString("Options", "back", "back_2");
    platform::WriteProfileInt("Options", "grab", 2);
    Belot game;
    Load(game, 4);
    EXPECT_TRUE(SameAs(game.BmpLice[0], "cards_2", 107));
    EXPECT_TRUE(SameAs(game.BmpLice[31], "cards_2", 414));
    EXPECT_TRUE(SameAs(game.BmpGrab, "back_2", 2));
    EXPECT_EQ(game.KartiBmp[0], &game.BmpGrab);
    EXPECT_TRUE(exits.empty());
}

// With no choice in the profile, cards_1 is used. For two or three players index 0 is the 9 of
// clubs (109) and index 23 the ace of spades, and index 24 is left without a picture.
TEST_F(CardArt, TwoAndThreePlayersLoadTheNineToTheAce) {
    for (int players : {2, 3}) {
        Belot game;
        Load(game, players);
        EXPECT_TRUE(SameAs(game.BmpLice[0], "cards_1", 109)) << players;
        EXPECT_TRUE(SameAs(game.BmpLice[23], "cards_1", 414)) << players;
        EXPECT_EQ(game.BmpLice[24].GetSafeHandle(), nullptr) << players;
    }
}

// An absent set (cards_7), a broken one (cards_2), a path and a name with the suffix all end on
// cards_1. Index 5 is the queen of clubs (112). The missing back_4 makes the back design 1 of
// back_1 even though the stored design number is valid there.
TEST_F(CardArt, MissingOrBrokenChoicesFallBackToTheFirstSetAndDesign) {
    UsePlugins({"cards_1", "back_1"}, {"cards_2"});
    const int designs = CardArtLibrary("back_1").GetQuantity();
    for (const char* face : {"cards_7", "cards_2", "../cards_1", "cards_1.so"}) {
        platform::WriteProfileString("Options", "face", face);
        platform::WriteProfileString("Options", "back", "back_4");
        platform::WriteProfileInt("Options", "grab", designs);
        Belot game;
        Load(game, 4);
        EXPECT_TRUE(SameAs(game.BmpLice[5], "cards_1", 112)) << face;
        EXPECT_TRUE(SameAs(game.BmpGrab, "back_1", 1)) << "design 1 of the fallback, not " << designs;
        // The fallback is only for this run; the stored face and design are kept unchanged.
        EXPECT_EQ(platform::GetProfileString("Options", "face"), face) << "the profile keeps the choice";
        EXPECT_EQ(platform::GetProfileInt("Options", "grab", 0), designs);
    }
    EXPECT_TRUE(exits.empty());
}

TEST_F(CardArt, ADesignTheGroupLacksShowsItsFirstDesign) {
    // One past the group's count, zero and a negative number all show design 1, and the stored
    // value is kept.
    for (int grab : {CardArtLibrary("back_1").GetQuantity() + 1, 0, -3}) {
        platform::WriteProfileInt("Options", "grab", grab);
        Belot game;
        Load(game, 2);
        EXPECT_TRUE(SameAs(game.BmpGrab, "back_1", 1)) << "never an invisible back: " << grab;
        EXPECT_EQ(game.KartiBmp[0], &game.BmpGrab);
        EXPECT_EQ(platform::GetProfileInt("Options", "grab", 0), grab) << "the profile is left as it is";
    }
}

// Only a back group is present and the chosen set is missing. The user gets two messages, the
// loader asks once to end with a non-zero status, and the card pointers stay null.
TEST_F(CardArt, WithoutAnyFaceSetTheUserIsToldAndTheProgramEndsAsAFailure) {
    UsePlugins({"back_1"});
    platform::WriteProfileString("Options", "face", "cards_2");
    Belot game;
    Load(game, 4);
    // The first message names the chosen file; the second joins two translated texts with a space.
    EXPECT_EQ(ui.messageBoxes,
              (std::vector<CString>{"Missing file cards_2.so", Main::LanguageText("Download this fail from") +
                                                                   " " + Main::LanguageText("domain")}));
    EXPECT_EQ(exits, std::vector<int>{CardArtLoader::kMissingArtStatus});
    EXPECT_NE(CardArtLoader::kMissingArtStatus, 0);
    EXPECT_EQ(game.KartiBmp[0], nullptr) << "nothing more is loaded";
}

// The back group is broken and back_3 is chosen, so the first message names back_3 rather than the
// fallback back_1.
TEST_F(CardArt, WithoutAnyBackGroupTheMessagesNameTheChosenBack) {
    UsePlugins({"cards_1"}, {"back_1"});
    platform::WriteProfileString("Options", "back", "back_3");
    Belot game;
    Load(game, 4);
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0], "Missing file back_3.so");
    EXPECT_EQ(exits.size(), 1u);
}

// The death test checks that the default handler really ends the process with kMissingArtStatus
// when the plug-in folder is empty.
TEST(CardArtExit, TheRealEndIsANonZeroStatus) {
    kit::TempProfile profile;
    kit::TempDir empty;
    // The threadsafe style runs the statement in a freshly started copy of the test binary, not a
    // fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            kit::ScriptedUi ui;
            setenv("TRUMVALE_PLUGIN_DIR", empty.Path().c_str(), 1);
            Belot game;
            game.BrIgrachi = 2;
            game.LoadCardArt();
        },
        ::testing::ExitedWithCode(CardArtLoader::kMissingArtStatus), "");
}

// Slot 5 starts on a placeholder picture, and an index of -1 means LoadCards leaves that
// placeholder in place. Examples: code 26 is the queen of diamonds, which is index 9 with three
// players (six faces per suit). Code 11 is a 7 and has no picture with two players. Codes 0, 19
// and 103 are not face codes.
TEST_F(CardArt, EachDealtSlotShowsItsFace) {
    struct Case {
        int players, code, index; // -1: the slot keeps its picture
    };
    const Case cases[] = {{2, 13, 0},  {2, 48, 23}, {3, 26, 9},  {4, 11, 0},  {4, 48, 31},
                          {2, 11, -1}, {4, 0, -1},  {4, 19, -1}, {4, 103, -1}};
    for (const Case& c : cases) {
        Belot game;
        game.BrIgrachi = c.players;
        CBitmap previous;
        game.KartiBmp[5] = &previous;
        game.Karti[5] = c.code;
        BelotTestProbe::LoadCards(game);
        EXPECT_EQ(game.KartiBmp[5], c.index < 0 ? &previous : &game.BmpLice[std::size_t(c.index)])
            << c.players << " players, code " << c.code;
    }
}
} // namespace
