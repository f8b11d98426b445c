/*
 * Builds the main menu template and registers it under IDR_MAINFRAME: six top-level menus, one of
 * them Language with kLanguageCount entries whose ids count up from ID_LANGUAGE_FIRST.
 * MakeDocTemplate calls it before the template is made.
 */
#include "Resources.h"

#include "CMenu.h"

#include <string>
#include <vector>

namespace res {
void RegisterResources() {
    // The captions here stand until the update handlers set the translated ones as a menu opens.
    static std::vector<std::string> languageNames;
    std::vector<MenuItemTemplate> languages;
    languageNames.clear();
    for (int n = 1; n <= kLanguageCount; ++n)
        languageNames.push_back("Language" + std::to_string(n));
    // Filled only after every name is pushed, since a push_back that reallocates could move the
    // strings and leave earlier pointers dangling; n = 20 gives id 32818, ID_LANGUAGE_LAST.
    for (int n = 1; n <= kLanguageCount; ++n)
        languages.push_back({ID_LANGUAGE_FIRST + UINT(n - 1), languageNames[std::size_t(n - 1)].c_str()});

    RegisterMenuTemplate(
        IDR_MAINFRAME,
        {
            {"New Game", {{ID_SELECT_GAME, "Select a Game...\tF2"}, {0, ""}, {ID_EXIT, "Exit\tAlt+F4"}}},
            {"Options",
             {{ID_PLAYERS_NAMES, "Players Names..."},
              {ID_OPEN_CARDS, "Open Cards\tF3"},
              {ID_SPEED, "Speed..."},
              {ID_CARDS, "Cards..."},
              {ID_SCREEN, "Screen..."},
              {ID_SOUND, "Sound..."},
              {ID_AUTOMATIC_RELEASE, "Automatic release"}}},
            {"Information",
             {{ID_WEB_SITE, "Web Site\tF6"},
              {ID_SCORING, "Scoring...\tF4"},
              {ID_STATISTICS, "Statistics..."},
              {ID_AUTHOR, "Author..."},
              {ID_ABOUT_GAME, "About The Game..."}}},
            {"Language", languages},
            {"Online Game",
             {{ID_SEND_MESSAGE, "Send message"},
              {ID_INSTRUCTIONS, "Instructions"},
              {ID_TOURNAMENTS, "Tournaments"}}},
            {"Help", {{ID_HELP, "Help\tF1"}, {ID_RULES, "Rules"}, {ID_FORUM, "Forum"}}},
        });
}
} // namespace res
