#include "Main.h"

#include "Settings.h"

#include <array>
#include <unordered_map>

namespace {
const char* kOptions = "Options";

CString& CurrentLanguage() {
    static CString language;
    return language;
}

using LanguageExport = void (*)(CString* text, CString language);

HMODULE LanguageModule() {
    // Loaded on the first lookup and kept for the rest of the run.
    static HMODULE module = LoadLibrary("language");
    return module;
}

// Texts already looked up, per language. An entry is never dropped, so a text handed out
// stays valid for the run; past the cap (names from the network pass through here too) the
// rest is kept only in a short ring.
struct LanguageTexts {
    static constexpr std::size_t kCap = 4096;
    std::unordered_map<CString, std::unordered_map<CString, CString>> byLanguage;
    std::unordered_map<CString, CString>* current = nullptr;
    // Counts cached entries over all languages together; once it reaches kCap, new texts go only
    // to the ring.
    std::size_t count = 0;
    // Ring slots are reused in turn: past the cap, the 1st and the 17th new text share ring[0], so
    // a reference handed out from the ring is overwritten 16 lookups later.
    std::array<CString, 16> ring;
    std::size_t next = 0;
};

LanguageTexts& Texts() {
    static LanguageTexts texts;
    return texts;
}

bool Readable(const CString& relative) {
    return platform::FileReadable(platform::DataPath(relative));
}
} // namespace

Main::Main() {
    LoadSettings();
}

Main::~Main() = default;

void Main::InitMain() {
    PauseAllowed = 0;
    IgnoreLoaded = 0;
    Title = "Kardelo " + GetVersion();
    SetLanguage(platform::GetProfileString(kOptions, "language", GetDefaultLanguage()));
    CursorNormal = LoadCursorResource(229);
    CursorPlay = LoadCursorResource(313);
    CursorNo = LoadCursorResource(228);
    CursorWait = LoadCursorResource(231);
    // Slot 2, the table colour, was already read by LoadSettings from the constructor.
    ReadColours(0, 1);
    CreateFixedBrushes();
    CreateBrushes();
    static constexpr POINT kTable[72] = {
        {0, 0},     {9, 9},     {778, 9},    {787, 0},   {0, 0},     {9, 9},     {9, 510},   {0, 519},
        {787, 519}, {778, 510}, {778, 510},  {787, 519}, {787, 0},   {778, 9},   {787, 0},   {787, 519},
        {0, 519},   {0, 740},   {1024, 740}, {1024, 0},  {10, 10},   {777, 10},  {777, 509}, {10, 509},
        {3, 530},   {23, 530},  {53, 650},   {37, 650},  {53, 650},  {53, 635},  {28, 530},  {23, 530},
        {790, 530}, {820, 650}, {804, 650},  {770, 530}, {820, 650}, {820, 635}, {790, 507}, {790, 530},
        {790, 15},  {820, 135}, {820, 150},  {790, 37},  {820, 150}, {804, 150}, {790, 96},  {790, 37},
        {0, 519},   {3, 530},   {790, 530},  {787, 519}, {790, 530}, {787, 519}, {787, 0},   {790, 15},
        {737, 525}, {737, 580}, {0, 580},    {0, 525},   {804, 650}, {714, 578}, {736, 560}, {820, 635},
        {37, 650},  {-43, 578}, {-31, 558},  {53, 635},  {804, 150}, {788, 138}, {788, 105}, {820, 135},
    };
    std::copy(std::begin(kTable), std::end(kTable), TablePoints.begin());
}

void Main::LoadSettings() {
    Vreme = 30;
    VremeStart = 30;
    Zvuk = platform::GetProfileInt(kOptions, "zvuk[0]", 1);
    // The sound sets are probed for the language current before this read sets it anew.
    switch (GetVoices()) {
    // With both sets present, each seat's choice comes from the profile, and seat 3 defaults to
    // the woman's voice. With only the woman's set, every seat gets 1. With no set or only the
    // man's, every seat gets 0.
    case 2:
        Glas[1] = platform::GetProfileInt(kOptions, "pl1s", 0);
        Glas[2] = platform::GetProfileInt(kOptions, "pl2s", 0);
        Glas[3] = platform::GetProfileInt(kOptions, "pl3s", 1);
        Glas[4] = platform::GetProfileInt(kOptions, "pl4s", 0);
        break;
    case 1:
        Glas[1] = Glas[2] = Glas[3] = Glas[4] = 1;
        break;
    default:
        Glas[1] = Glas[2] = Glas[3] = Glas[4] = 0;
        break;
    }
    // Stereo stays off unless all three channel files exist, whatever the profile says.
    Stereo = HaveStereoSounds() ? platform::GetProfileInt(kOptions, "stereo", 1) : 0;
    SetLanguage(platform::GetProfileString(kOptions, "language", GetDefaultLanguage()));
    AnimationSpeed = settings::ReadSpeed(1, settings::DefaultSpeed(1));
    // Any profile value other than 1, such as 2, reads as off.
    AutomaticRelease = platform::GetProfileInt(kOptions, "automatic_release", 0) == 1 ? 1 : 0;
    ReadColours(2, 2);
    Title2 = LanguageText(platform::GetProfileString(kOptions, "title2", "Title2"));
    CardHeight = 96;
    CardWidth = 71;
}

void Main::ReadColours(int firstSlot, int lastSlot) {
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        R[std::size_t(slot)] = settings::ReadColour('R', slot);
        G[std::size_t(slot)] = settings::ReadColour('G', slot);
        B[std::size_t(slot)] = settings::ReadColour('B', slot);
    }
}

CString Main::GetLanguage() {
    return CurrentLanguage();
}

void Main::SetLanguage(const CString& name) {
    CurrentLanguage() = name;
    // operator[] creates an empty cache for a new language, and the pointer stays valid because
    // unordered_map does not move its elements on rehash.
    Texts().current = &Texts().byLanguage[name];
}

CString Main::GetDefaultLanguage() {
    return "English";
}

const CString& Main::LanguageText(const CString& text) {
    LanguageTexts& texts = Texts();
    // Covers a lookup made before any SetLanguage.
    if (!texts.current) texts.current = &texts.byLanguage[CurrentLanguage()];
    if (auto it = texts.current->find(text); it != texts.current->end()) return it->second;

    // Resolved once for the run, from whatever LanguageModule loaded.
    static const auto lookup =
        reinterpret_cast<LanguageExport>(GetProcAddress(LanguageModule(), "LanguagegetText"));
    CString result = text; // without the library every text stands as written
    if (lookup) lookup(&result, CurrentLanguage());
    if (texts.count < LanguageTexts::kCap) {
        ++texts.count;
        return texts.current->emplace(text, std::move(result)).first->second;
    }
    // Ring entries are not cached, so a repeated text past the cap calls the library again.
    CString& slot = texts.ring[texts.next++ % texts.ring.size()];
    slot = std::move(result);
    return slot;
}

CString Main::NewGameQuestion() {
    CString text = LanguageText("New Game");
    // A translation "New Game" becomes "New Game?", one already ending in '?' is kept as it is,
    // and an empty one becomes "?".
    if (text.IsEmpty() || text[text.GetLength() - 1] != '?') text += "?";
    return text;
}

bool Main::HaveStereoSounds() {
    const CString folder = "Sound\\" + GetLanguage() + "\\";
    return Readable(folder + "1.wav") && Readable(folder + "left\\1.wav") &&
           Readable(folder + "right\\1.wav");
}

int Main::GetVoices() {
    const CString folder = "Sound\\" + GetLanguage() + "\\";
    bool man = Readable(folder + "1.wav");
    bool woman = Readable(folder + "101.wav");
    // Only the woman's files give 1; the man's alone give 0, the same as none.
    return man && woman ? 2 : woman ? 1 : 0;
}
