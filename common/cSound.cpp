/*
 * Maps sound numbers to wave files and plays them. PathFor picks the folder from the number, the
 * language and, in stereo, the channel. Play checks that the file is readable and plays it,
 * waiting for the end except for the card sound.
 */
#include "cSound.h"

#include "Main.h"
#include "Paths.h"
#include "Profile.h"
#include "Sound.h"

CString cSound::PathFor(int number, const CString& channel, int stereo, int voice, const CString& language) {
    // The voice shift comes before the fixed cases, so number 0 with voice 1 becomes 100 and is
    // looked up in the language folder. For example, 5 in stereo on "left" gives "Sound\" +
    // language + "\left\5".
    if (voice == 1) number += 100;
    switch (number) {
    case 0:
        return "Sound\\0";
    case 1111:
        return "Sound\\dice";
    case 1112:
        return "Sound\\connect";
    default:
        break;
    }
    CString path = "Sound\\" + language + "\\";
    if (stereo == 1 && (channel == "left" || channel == "right")) path += channel + "\\";
    return path + Main::IntToString(number);
}

void cSound::Play(int number, const CString& channel, int stereo, int voice) {
    // The language is read anew each time, so a change takes effect at once.
    CString language = platform::GetProfileString("Options", "language", Main::GetDefaultLanguage());
    CString file = PathFor(number, channel, stereo, voice, language) + ".wav";
    // A missing or unreadable file plays nothing, silently.
    if (!platform::FileReadable(platform::DataPath(file))) return;
    // Only the card sound plays asynchronously; every other sound blocks until it ends.
    bool cardSound = PathFor(number, channel, stereo, voice, language) == "Sound\\0";
    PlaySound(file, nullptr, SND_FILENAME | (cardSound ? SND_ASYNC : SND_SYNC));
}
