// The language library as the program uses it: loaded by path, one export,
// English texts unchanged, language names, the marquee and the page addresses.
#include "TreePaths.h"

#include <CString.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using GetText = void (*)(CString*, CString);

// Opens the library once for the whole suite and never closes it, so getText stays valid in every
// test.
class LanguageLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const auto path = TreeRoot() / "lib/trumvale/language.so";
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than
        // at the first call.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        getText = reinterpret_cast<GetText>(dlsym(handle, "LanguagegetText"));
        ASSERT_NE(getText, nullptr);
    }

    // getText rewrites the CString in place, turning the key into its text for the language; the
    // result comes back as UTF-8.
    static std::string Text(const char* key, const char* language = "English") {
        CString text(key);
        getText(&text, CString(language));
        return text.ToUtf8();
    }

    static inline GetText getText = nullptr;
};

// file://… address → local path, undoing percent-encoding.
std::filesystem::path PathOfUrl(const std::string& url) {
    const std::string scheme = "file://";
    // rfind at position 0 tests for the prefix; any other address gives an empty path, which the
    // file checks then reject.
    if (url.rfind(scheme, 0) != 0) return {};
    std::string path;
    for (std::size_t i = scheme.size(); i < url.size(); ++i) {
        // A '%' needs two more characters after it, for example "a%20b" becomes "a b"; a '%' in
        // the last two places is copied as it is.
        if (url[i] == '%' && i + 2 < url.size()) {
            path += char(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            // Skips the two hex digits; the loop's own ++i moves past the last one.
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

TEST_F(LanguageLibrary, Texts) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Language keys from 1 to the menu's twenty give names, with Language1 as English and the
    // sampled others as empty; 0, 21, a leading zero, a bare "Language" or a trailing space come
    // back unchanged.
    const Case cases[] = {
        {"New Game", "New Game"},
        {"Select a Game", "Select a Game"},
        {"Player1", "Player1"}, // names pass through as they are
        {"Иван", "Иван"},       // and so does text outside ASCII
        {"", ""},
        {"Language1", "English"},
        {"Language2", ""},
        {"Language9", ""},
        {"Language20", ""},
        {"Language21", "Language21"}, // past the menu's twenty entries: ordinary text
        {"Language0", "Language0"},
        {"Language02", "Language02"},
        {"Language", "Language"},
        {"help_online ", "help_online "}, // a key only as a whole
        {"title2", "title2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.text), c.expected) << "text \"" << c.text << "\"";
}

// The language argument is ignored: "Deutsch" and an empty name both give the English texts.
TEST_F(LanguageLibrary, AnyLanguageNameGivesEnglish) {
    EXPECT_EQ(Text("Language1", "Deutsch"), "English");
    EXPECT_EQ(Text("Scoring", ""), "Scoring");
}

// "Title2" gives a text, while "title2" in Texts passes through unchanged, so keys are
// case-sensitive.
TEST_F(LanguageLibrary, MarqueeIsOurOwnText) {
    const std::string marquee = Text("Title2");
    EXPECT_FALSE(marquee.empty());
    EXPECT_NE(marquee, "Title2");
    EXPECT_EQ(marquee.find('\n'), std::string::npos);
}

TEST_F(LanguageLibrary, PageKeysGiveAddressesOfInstalledPages) {
    const std::string folder = Text("htmldir");
    ASSERT_EQ(folder.rfind("file://", 0), 0u) << folder;
    // The trailing slash lets page names be appended straight onto the folder address.
    ASSERT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(PathOfUrl(folder))) << folder;
    // equivalent compares the actual files, so a differently spelled path to ShareDir()/html still
    // passes.
    EXPECT_TRUE(std::filesystem::equivalent(PathOfUrl(folder), ShareDir() / "html"));

    const char* keys[] = {
        "help_online",
        "about_author_online",
        "domain",
        "about_games_online",
        "forum_online",
        "online_game_help",
        "downloads_online",
        "rules_belot4_online",
        "rules_belot3_online",
        "rules_belot2_online",
        "rules_swamp_online",
        "rules_santase_online",
        "rules_bridge_online",
        "rules_backgammon_online",
    };
    // Every online key must lie under the html folder and name an installed file.
    for (const char* key : keys) {
        const std::string url = Text(key);
        EXPECT_EQ(url.rfind(folder, 0), 0u) << key << " → " << url;
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOfUrl(url))) << key << " → " << url;
    }
    // Pages the program addresses through the folder.
    for (const char* page : {"tournaments.html", "online_game_help.html"})
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOfUrl(folder + page))) << page;
}

} // namespace
