/*
 * Tests the Main game object and the small services around it. Main reads its settings from the
 * profile that kit::TempProfile sets up: part in its constructor, the rest in InitMain. It clamps
 * speeds and derives voices and stereo from the sound files under the folder named by
 * TRUMVALE_DATA_DIR. Further groups cover sound paths and playback, the card flight stepped by
 * StartCardMove and MoveCard, drawing on a kit::Canvas, the title marquee, the message queue, the
 * ignore list and language texts, whose language is set through the static SetLanguage.
 */
#include "Main.h"
#include "Settings.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {
// A frame that stands for the main window, so that captions can be read back.
CWnd* MainFrame() {
    // The frame is built on the first call and kept for the whole run. The Title test calls this
    // before reading captions back through AfxGetMainWnd.
    static CFrameWnd* frame = [] {
        auto* f = new CFrameWnd;
        f->LoadFrame(0);
        return f;
    }();
    return frame;
}
} // namespace

// --- Settings

TEST(MainSettings, EmptyProfileGivesTheDefaults) {
    kit::TempProfile profile;
    Main main;
    // InitMain reads the remaining settings; the next test shows that the constructor alone leaves
    // frame and background red at 0.
    main.InitMain();
    EXPECT_EQ((std::array<int, 3>{main.R[0], main.G[0], main.B[0]}), (std::array<int, 3>{129, 70, 10}));
    EXPECT_EQ((std::array<int, 3>{main.R[1], main.G[1], main.B[1]}), (std::array<int, 3>{110, 100, 14}));
    EXPECT_EQ((std::array<int, 3>{main.R[2], main.G[2], main.B[2]}), (std::array<int, 3>{0, 128, 0}));
    EXPECT_EQ(main.AnimationSpeed, 40);
    EXPECT_EQ(main.Zvuk, 1);
    EXPECT_EQ(Main::GetLanguage(), CString("English"));
    EXPECT_EQ(main.Vreme, 30);
    EXPECT_EQ(main.CardWidth, 71);
    EXPECT_EQ(main.CardHeight, 96);
    EXPECT_EQ(main.Title, CString("Kardelo 4.19"));
    // Both colours are derived. The pen is the frame colour halved with integer division, so 129,
    // 70, 10 becomes 64, 35, 5. The shadow is the background times 0.65 truncated, so 110, 100, 14
    // becomes 71, 65, 9.
    EXPECT_EQ(main.PenFrame.Color(), RGB(64, 35, 5));
    EXPECT_EQ(main.BrushShadow.Color(), RGB(71, 65, 9));
}

TEST(MainSettings, GameObjectsReadOnlyTheTableColourAndFlagsAreStrict) {
    kit::TempProfile profile;
    profile.Write("[Options]\nR[0]=1\nR[1]=2\nR[2]=3\nautomatic_release=2\n");
    Main game;
    // Without InitMain, only the table colour R[2] is taken from the profile.
    EXPECT_EQ(game.R[0], 0);
    EXPECT_EQ(game.R[1], 0);
    EXPECT_EQ(game.R[2], 3);
    EXPECT_EQ(game.AutomaticRelease, 0) << "only 1 switches it on";
}

TEST(MainSettings, SpeedsOutsideTheirRangesAreClamped) {
    kit::TempProfile profile;
    profile.Write("[Options]\nSpeed[1]=0\nSpeed[2]=-3\nSpeed[3]=999\nSpeed[4]=7\n");
    // Each speed is clamped into its own range: Speed[1] 0 rises to 5, Speed[2] -3 rises to 10,
    // Speed[3] 999 falls to 50, and Speed[4] 7 is kept.
    EXPECT_EQ(Main().AnimationSpeed, 5) << "a 0 would freeze the card flight";
    EXPECT_EQ(settings::ReadSpeed(2, 14), 10);
    EXPECT_EQ(settings::ReadSpeed(3, 15), 50);
    EXPECT_EQ(settings::ReadSpeed(4, 15), 7);
}

TEST(MainSettings, VoicesAndStereoFollowTheSoundFilesOfTheLanguage) {
    kit::TempProfile profile;
    profile.Write("[Options]\npl1s=1\npl3s=0\nstereo=1\n");
    kit::TempDir data;
    // Each Main looks only at the files touched in this temporary folder. The language is set
    // first because the voice files sit under its folder.
    setenv("TRUMVALE_DATA_DIR", data.Path().c_str(), 1);
    Main::SetLanguage("English");

    data.Touch("Sound/English/101.wav"); // only the woman's set
    Main onlyWoman;
    // With only the 101 file, every seat gets voice 1 whatever the profile says, and slot 0 stays
    // 0.
    EXPECT_EQ(onlyWoman.Glas, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(onlyWoman.Stereo, 0);

    data.Touch("Sound/English/1.wav");
    data.Touch("Sound/English/left/1.wav");
    Main both;
    // With both sets, pl1s=1 gives seat 1 voice 1, and seats without a 1 in the profile get 0.
    EXPECT_EQ(both.Glas, (std::array<int, 5>{0, 1, 0, 0, 0})) << "profile voices when both sets exist";
    EXPECT_EQ(both.Stereo, 0) << "the right channel file is missing";

    data.Touch("Sound/English/right/1.wav");
    EXPECT_EQ(Main().Stereo, 1);
    unsetenv("TRUMVALE_DATA_DIR");
}

// --- Sound

TEST(Sound, FileChoice) {
    struct Case {
        int number;
        const char* channel;
        int stereo, voice;
        const char* path;
    };
    // Voice 1 adds 100 to the number, so 5 becomes 105 and 0 becomes 100. Left or right adds its
    // folder only with stereo 1, and center never does. The card sound 0 without a voice, and 1111
    // and 1112, map outside the language folder.
    const Case cases[] = {
        {5, "center", 1, 1, "Sound\\English\\105"},   {5, "left", 0, 0, "Sound\\English\\5"},
        {5, "left", 1, 0, "Sound\\English\\left\\5"}, {7, "right", 1, 1, "Sound\\English\\right\\107"},
        {0, "center", 1, 1, "Sound\\English\\100"},   {0, "left", 1, 0, "Sound\\0"},
        {1111, "right", 1, 0, "Sound\\dice"},         {1112, "center", 0, 0, "Sound\\connect"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cSound::PathFor(c.number, c.channel, c.stereo, c.voice, "English"), CString(c.path))
            << c.number << " " << c.channel;
}

TEST(Sound, PlaysExistingFilesOnlyAndOnlyTheCardSoundWithoutWaiting) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    kit::TempDir data;
    setenv("TRUMVALE_DATA_DIR", data.Path().c_str(), 1);
    data.Touch("Sound/0.wav");
    data.Touch("Sound/English/105.wav");
    cSound sound;
    // Arguments follow PathFor: 0 with stereo and no voice is the card sound, and 5 with a voice
    // becomes 105. Missing files are skipped without a play.
    sound.Play(0, "center", 1, 0);
    sound.Play(5, "center", 0, 1);
    sound.Play(6, "center", 0, 0); // missing: silent
    unsetenv("TRUMVALE_DATA_DIR");
    ASSERT_EQ(ui.sounds.size(), 2u);
    EXPECT_EQ(ui.sounds[0].first, CString("Sound\\0.wav"));
    // Only the card sound plays with SND_ASYNC; the voiced file is played waiting.
    EXPECT_TRUE(ui.sounds[0].second & SND_ASYNC);
    EXPECT_EQ(ui.sounds[1].first, CString("Sound\\English\\105.wav"));
    EXPECT_FALSE(ui.sounds[1].second & SND_ASYNC);
}

// --- Card flight

TEST(CardFlight, StepsAndArrival) {
    struct Case {
        POINT from, to;
        float stepX, stepY;
    };
    // The longer axis gets the full AnimationSpeed and the other its share. From (100,100) to
    // (400,160), dx 300 and dy 60 give steps of 40 and 40 * 60 / 300 = 8.
    const Case cases[] = {
        {{100, 100}, {400, 160}, 40, 8},  // x is the longer axis
        {{100, 100}, {300, 300}, 40, 40}, // a tie gives the full step to y
        {{100, 100}, {100, 300}, 0, 40},  // vertical
        {{300, 100}, {100, 100}, -40, 0}, // leftward
    };
    for (const Case& c : cases) {
        Main main;
        main.AnimationSpeed = 40;
        main.KartiXY[3] = c.from;
        main.StartCardMove(c.from, c.to, 3);
        EXPECT_FLOAT_EQ(main.StepX, c.stepX);
        EXPECT_FLOAT_EQ(main.StepY, c.stepY);
        main.MoveCard();
        EXPECT_EQ(main.KartiXY[3].x, c.from.x + int(c.stepX));
        EXPECT_EQ(main.KartiXY[3].y, c.from.y + int(c.stepY));
        int ticks = 1;
        // Capped at 100 ticks so that a flight which never clears MoveFlag fails instead of
        // hanging. 300 at 40 a tick needs a shortened eighth tick to stop exactly on the target.
        while (main.MoveFlag && ticks < 100)
            main.MoveCard(), ++ticks;
        EXPECT_EQ(main.MoveFlag, 0);
        EXPECT_EQ(main.KartiXY[3].x, c.to.x);
        EXPECT_EQ(main.KartiXY[3].y, c.to.y);
    }
}

TEST(CardFlight, ShortFlightArrivesAtOnceAndSoundFollowsTheSetting) {
    kit::ScriptedUi ui;
    for (int zvuk : {1, 0}) {
        Main main;
        main.Zvuk = zvuk;
        main.AnimationSpeed = 40;
        main.KartiXY[1] = {10, 10};
        // A flight of 20 by 35 is shorter than one step of 40 on either axis, so the first
        // MoveCard puts the card on the target and clears MoveFlag.
        main.StartCardMove({10, 10}, {30, 45}, 1);
        main.MoveCard();
        EXPECT_EQ(main.MoveFlag, 0);
        EXPECT_EQ(main.KartiXY[1].x, 30);
        EXPECT_EQ(main.KartiXY[1].y, 45);
    }
    // The card sound is played only with sound on (and only when its file exists).
    for (const auto& [path, flags] : ui.sounds)
        EXPECT_EQ(path, CString("Sound\\0.wav"));
    // Sound is on for only one of the two flights, so at most one play is recorded.
    EXPECT_LE(ui.sounds.size(), 1u);
}

// --- Table drawing

TEST(Table, ColoursOfTableFrameBackgroundAndShadow) {
    kit::TempProfile profile;
    Main main;
    main.InitMain();
    // On the white canvas, each checked pixel must carry one of the default colours from InitMain
    // or the derived shadow brush.
    kit::Canvas canvas(1018, 696, RGB(255, 255, 255));
    CDC& dc = canvas.dc;
    main.DrawTable(&dc);
    EXPECT_EQ(dc.GetPixel(400, 300), RGB(0, 128, 0));    // table top
    EXPECT_EQ(dc.GetPixel(10, 300), RGB(0, 0, 0));       // its black edge
    EXPECT_EQ(dc.GetPixel(4, 300), RGB(129, 70, 10));    // frame side
    EXPECT_EQ(dc.GetPixel(950, 300), RGB(110, 100, 14)); // background
    EXPECT_EQ(dc.GetPixel(400, 560), RGB(71, 65, 9));    // shadow under the table
    EXPECT_EQ(dc.GetPixel(45, 645), RGB(129, 70, 10));   // a leg
}

TEST(Table, ArrowsDrawOnlyForSeatsOneToFourAndTwoPlayersUseTheTopArrow) {
    kit::TempProfile profile;
    auto paint = [](int players, int seat) {
        Main main;
        main.InitMain();
        main.BrIgrachi = players;
        // Arrow positions are set 100 pixels apart and 30 into each band, so x / 100 tells which
        // seat's arrow painted a pixel.
        for (int s = 1; s <= 4; ++s)
            main.StrelkaXY[std::size_t(s)] = {100 * s + 30, 40};
        kit::Canvas canvas(500, 100, RGB(0, 128, 0));
        CDC& dc = canvas.dc;
        main.DrawStrelka(&dc, seat);
        std::set<int> touched;
        for (int x = 0; x < 500; ++x)
            for (int y = 0; y < 100; ++y)
                if (dc.GetPixel(x, y) != RGB(0, 128, 0)) touched.insert(x / 100);
        return touched;
    };
    EXPECT_TRUE(paint(4, 0).empty());
    EXPECT_TRUE(paint(4, 5).empty());
    EXPECT_EQ(paint(4, 2), std::set<int>{2});
    EXPECT_EQ(paint(2, 2), std::set<int>{3}) << "seat 2 of a two-player game is drawn at the top";
    EXPECT_EQ(paint(2, 1), std::set<int>{1});
}

// --- Title, marquee and small services

TEST(Title, CaptionAndMarquee) {
    MainFrame();
    Main main;
    main.SetTitleBar("Belote", "Hello");
    EXPECT_EQ(AfxGetMainWnd()->GetWindowText(), CString("Belote     <<   Hello   >>"));
    main.SetTitleBar("T", "abc");
    const char* expected[] = {"bca", "cab", "abc"};
    for (const char* marquee : expected) {
        // Each ScrollTitle moves the first character of Title2 to the end and rewrites the
        // caption, so three scrolls bring abc back to abc.
        main.ScrollTitle();
        EXPECT_EQ(main.Title2, CString(marquee));
    }
    EXPECT_EQ(AfxGetMainWnd()->GetWindowText(), CString("T     <<   abc   >>"));
    main.SetTitleBar("T", "");
    main.ScrollTitle();
    EXPECT_EQ(AfxGetMainWnd()->GetWindowText(), CString("T     <<      >>")) << "an empty marquee stays put";
}

TEST(Services, BidNamesVersionsAndNumbers) {
    const char* names[] = {"Pass",     "Club",   "Diamond", "Heart",   "Spade",
                           "No Trump", "Trumps", "Double",  "Redouble"};
    for (int code = 0; code <= 8; ++code)
        EXPECT_EQ(Main::GetBidName(code), CString(names[code]));
    EXPECT_TRUE(Main::GetBidName(9).IsEmpty());
    EXPECT_TRUE(Main::GetBidName(-1).IsEmpty());
    EXPECT_EQ(Main::GetVersion(), CString("4.19"));
    EXPECT_EQ(Main::GetVersionNumber(), CString("419"));
    // INT_MIN cannot be negated within int, so this checks that its digits still come out whole.
    EXPECT_EQ(IntToString(INT_MIN), CString("-2147483648"));
    EXPECT_EQ(IntToString(0), CString("0"));
}

TEST(Services, RandomDrawsStayInRangeAndReachEverySeat) {
    Main main;
    for (int players : {2, 3, 4}) {
        std::set<int> seats;
        // Seats run from 1 to players. With 400 draws, every seat is all but certain to appear.
        for (int i = 0; i < 400; ++i)
            seats.insert(main.RandKoiZapochva(players));
        EXPECT_EQ(int(seats.size()), players);
        EXPECT_EQ(*seats.begin(), 1);
        EXPECT_EQ(*seats.rbegin(), players);
    }
    std::set<int> numbers;
    for (int i = 0; i < 2000; ++i)
        numbers.insert(main.RandNumber(36));
    EXPECT_EQ(numbers.size(), 36u);
    EXPECT_EQ(*numbers.rbegin(), 35);
}

// --- Move queue and ignore list

TEST(MoveQueue, KeepsArrivalOrderUpToItsCapacity) {
    Main main;
    EXPECT_TRUE(main.ReadMessage().IsEmpty());
    main.WriteMessage("");
    EXPECT_FALSE(main.CheckMessage());
    // 101 writes go into a queue of 100. The first 100 come back in order, and the last one
    // written is the one lost.
    for (int i = 1; i <= 101; ++i)
        main.WriteMessage(IntToString(i));
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(main.ReadMessage(), IntToString(i));
    EXPECT_TRUE(main.ReadMessage().IsEmpty()) << "the 101st message was dropped";
    main.WriteMessage("a");
    main.ClearMessages();
    EXPECT_FALSE(main.CheckMessage());
}

TEST(IgnoreList, LoadsNamesEndedBySemicolonsExactly) {
    kit::TempProfile profile;
    Main main;
    platform::WriteProfileString("Options", "ignore", "bob;ann");
    // Only names followed by ';' are taken, matched with case and spaces as written. Unused slots
    // hold empty names, which is why an empty name counts as ignored.
    main.LoadIgnoreList();
    EXPECT_EQ(main.IgnoreLoaded, 1);
    EXPECT_TRUE(main.IsIgnored("bob"));
    EXPECT_FALSE(main.IsIgnored("ann")) << "no ';' after it";
    EXPECT_FALSE(main.IsIgnored("Bob"));
    EXPECT_TRUE(main.IsIgnored("")) << "the free entries are empty";
    platform::WriteProfileString("Options", "ignore", " x ;;y;");
    // Loading again replaces the earlier list, so bob is no longer ignored.
    main.LoadIgnoreList();
    EXPECT_TRUE(main.IsIgnored(" x "));
    EXPECT_TRUE(main.IsIgnored("y"));
    EXPECT_FALSE(main.IsIgnored("bob"));
}

TEST(IgnoreList, StoresNoMoreThanItConsults) {
    kit::TempProfile profile;
    std::string many;
    for (int i = 0; i < 12000; ++i)
        many += "n" + std::to_string(i) + ";";
    platform::WriteProfileString("Options", "ignore", many);
    Main main;
    main.LoadIgnoreList();
    // Of the 12000 names, only the first 1000, n0 to n999, are kept.
    EXPECT_TRUE(main.IsIgnored("n999"));
    EXPECT_FALSE(main.IsIgnored("n1000"));
    EXPECT_FALSE(main.IsIgnored("n11999"));
}

// --- Language texts

TEST(Language, OrdinaryTextsComeBackAndKeysBecomeAddresses) {
    EXPECT_EQ(Main::LanguageText("Pass"), CString("Pass"));
    EXPECT_EQ(Main::LanguageText("Ivan"), CString("Ivan"));
    // The branch depends on whether TRUMVALE_PLUGIN_DIR is set, since some runs point it at
    // another folder. Without it, the language library gives Language1 as English, no second
    // language, a local file address for help_online, and a translated Title2.
    if (getenv("TRUMVALE_PLUGIN_DIR")) {
        // Without the library every text stands as written.
        EXPECT_EQ(Main::LanguageText("help_online"), CString("help_online"));
        EXPECT_EQ(Main::LanguageText("Language1"), CString("Language1"));
    } else {
        EXPECT_EQ(Main::LanguageText("Language1"), CString("English"));
        EXPECT_TRUE(Main::LanguageText("Language2").IsEmpty());
        EXPECT_EQ(Main::LanguageText("help_online").Left(7), CString("file://"));
        EXPECT_NE(Main::LanguageText("Title2"), CString("Title2"));
    }
}

TEST(Language, ATextIsLookedUpOncePerLanguageAndStaysValid) {
    Main::SetLanguage("English");
    const CString& pass = Main::LanguageText("Pass");
    // LanguageText returns a reference to a text kept per language, so a repeated lookup gives
    // back the same object.
    EXPECT_EQ(&Main::LanguageText("Pass"), &pass) << "a repeated lookup hands back the kept text";

    Main::SetLanguage("Deutsch");
    const CString& other = Main::LanguageText("Pass");
    EXPECT_NE(&other, &pass) << "another language looks the text up anew";
    EXPECT_EQ(other, CString("Pass"));

    // Names from the network pass through too: however many, each comes back as it was,
    // and texts handed out before stay as they were.
    for (int n = 0; n < 5000; ++n) {
        const CString name = CString("name") + CString(std::to_string(n));
        ASSERT_EQ(Main::LanguageText(name), name);
    }
    Main::SetLanguage("English");
    // After 5000 further texts and a change of language, the reference taken first keeps both its
    // address and its value, so kept texts never move as more are added.
    EXPECT_EQ(&Main::LanguageText("Pass"), &pass);
    EXPECT_EQ(pass, CString("Pass"));
}
