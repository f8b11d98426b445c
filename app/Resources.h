// Resource ids of the program: the menu, its commands and the strings.
#pragma once

#include "PlatformTypes.h"

namespace res {
constexpr UINT IDR_MAINFRAME = 128; // menu, icon and document string

constexpr UINT ID_SELECT_GAME = 32771;
constexpr UINT ID_PLAYERS_NAMES = 32772;
constexpr UINT ID_SPEED = 32773;
constexpr UINT ID_CARDS = 32774;
constexpr UINT ID_SCORING = 32775;
constexpr UINT ID_WEB_SITE = 32777;
constexpr UINT ID_SCREEN = 32778;
constexpr UINT ID_SOUND = 32779;
constexpr UINT ID_OPEN_CARDS = 32780;
constexpr UINT ID_HELP = 32798;
constexpr UINT ID_LANGUAGE_FIRST = 32799; // Language1; LanguageN is 32798 + N
constexpr UINT ID_LANGUAGE_LAST = 32818;  // Language20
constexpr UINT ID_AUTOMATIC_RELEASE = 32819;
constexpr UINT ID_RULES = 32822;
constexpr UINT ID_ABOUT_GAME = 32823;
constexpr UINT ID_FORUM = 32824;
constexpr UINT ID_SEND_MESSAGE = 32830;
constexpr UINT ID_INSTRUCTIONS = 32831;
constexpr UINT ID_STATISTICS = 32832;
constexpr UINT ID_TOURNAMENTS = 32833;
constexpr UINT ID_AUTHOR = 57664;
constexpr UINT ID_EXIT = 57665;

constexpr int kLanguageCount = 20;

// Registers the program's menus with the platform; called once before the frame is made.
void RegisterResources();
} // namespace res
