// The English language library. The program hands every visible text to
// LanguagegetText in English; this library offers English only, so ordinary
// texts come back as they are, and the few keys that are not finished English
// get their proper wording. Besides texts it answers the keys the program
// asks for: the names of the languages on offer, the title-bar marquee and the
// addresses of the pages installed beside the program.
#include <CString.h>

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

struct Entry {
    std::string_view key;
    std::string_view value;
};

// Fixed texts. The marquee scrolls round in the title bar: the gap at its end keeps its last
// word apart from its first when it starts again.
constexpr std::string_view kLanguageName = "English";
constexpr std::string_view kMarquee =
    "Welcome to Trumvale \u2014 Belote, Schnapsen, Sergeant Major and Backgammon "
    "against the computer or online      ";

// Keys the program passes that are not themselves the English to show, and the text shown.
// Every other text comes back as it is. The match-end keys are followed by the winner's name.
constexpr std::array kTexts{
    Entry{"The game profit", "The match is won by"},
    Entry{"The game profit2", "The match is won by"},
    Entry{"Download this fail from", "Download this file from"},
    // Followed by ". " and the text of "Will more one deal" with "!".
    Entry{"The score is even. There will be one more deal.", "The score is even"},
    Entry{"Will more one deal", "One more deal"},
    Entry{"Would you like replace a computer", "Would you like to replace a computer"},
    Entry{"Please wait next deal", "Please wait for the next deal"},
    Entry{"This Game Begin Without You. Please Select Other Game",
          "This game began without you. Please select another game"},
    Entry{"This User name is not free", "This user name is taken"},
    Entry{"Select one game from a list or create new", "Select a game from the list or create a new one"},
};

// Page keys and the page each one opens, relative to the html folder.
constexpr std::array kPages{
    Entry{"help_online", "help.html"},
    Entry{"domain", "index.html"},
    Entry{"about_author_online", "author.html"},
    Entry{"about_games_online", "games.html"},
    Entry{"forum_online", "forum.html"},
    Entry{"online_game_help", "online_game_help.html"},
    Entry{"downloads_online", "downloads.html"},
    Entry{"rules_belot4_online", "rules_belot4.html"},
    Entry{"rules_belot3_online", "rules_belot3.html"},
    Entry{"rules_belot2_online", "rules_belot2.html"},
    Entry{"rules_swamp_online", "rules_swamp.html"},
    Entry{"rules_santase_online", "rules_santase.html"},
    Entry{"rules_bridge_online", "rules_bridge.html"},
    Entry{"rules_backgammon_online", "rules_backgammon.html"},
};

// The menu offers "Language1" ... "Language20"; only the first is a language.
constexpr int kLanguageSlots = 20;

// file:// address of the html folder, ending in "/". The pages are installed in
// share/trumvale/html beside lib/trumvale, where this library lives, both in the
// build tree and under an install prefix.
const std::string& HtmlFolderUrl() {
    static const std::string url = [] {
        Dl_info info{};
        std::filesystem::path folder;
        if (dladdr(reinterpret_cast<void*>(&HtmlFolderUrl), &info) != 0 && info.dli_fname) {
            const auto library = std::filesystem::absolute(info.dli_fname);
            folder = (library.parent_path() / "../../share/trumvale/html").lexically_normal();
        }
        // Percent-encode everything but the characters a path may carry as they are.
        std::string out = "file://";
        constexpr std::string_view kPlain = "-._~/";
        for (unsigned char c : folder.string()) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                kPlain.find(char(c)) != std::string_view::npos) {
                out += char(c);
            } else {
                constexpr char kHex[] = "0123456789ABCDEF";
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        if (out.back() != '/') out += '/';
        return out;
    }();
    return url;
}

// "Language<N>" with N in 1..kLanguageSlots gives N, anything else 0.
int LanguageSlot(std::string_view key) {
    constexpr std::string_view kPrefix = "Language";
    if (!key.starts_with(kPrefix) || key.size() == kPrefix.size() || key.size() > kPrefix.size() + 2)
        return 0;
    int n = 0;
    for (char c : key.substr(kPrefix.size())) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    if (key[kPrefix.size()] == '0' || n > kLanguageSlots) return 0;
    return n;
}

} // namespace

// Rewrites *text into the language named by language. Only English is offered,
// whatever language is asked for.
extern "C" __attribute__((visibility("default"))) void LanguagegetText(CString* text, CString /*language*/) {
    if (!text) return;
    const std::string key = text->ToUtf8();

    if (const int slot = LanguageSlot(key); slot != 0) {
        *text = CString(std::string(slot == 1 ? kLanguageName : ""));
        return;
    }
    if (key == "Title2") {
        *text = CString(std::string(kMarquee));
        return;
    }
    if (key == "htmldir") {
        *text = CString(HtmlFolderUrl());
        return;
    }
    for (const Entry& entry : kTexts) {
        if (key == entry.key) {
            *text = CString(std::string(entry.value));
            return;
        }
    }
    for (const Entry& page : kPages) {
        if (key == page.key) {
            *text = CString(HtmlFolderUrl() + std::string(page.value));
            return;
        }
    }
}
