/*
 * Tests a platform layer that offers Windows-style calls on top of Qt: the settings profile, the
 * CDC drawing context, PNG reading and the application style, window placement, CWnd timers,
 * plug-in names, the host name and CString. The profile tests work on a kit::TempProfile, which
 * gives the profile a path of its own in the run's folder and hands the outer one back when it
 * ends. Some tests replace the profile's clock through platform::detail::SetProfileClock so that
 * its once-a-millisecond look at the disk can be stepped by hand, and they set it back to nullptr
 * before returning. Timer tests run the Qt event loop with platform::WaitWithEvents, given a
 * deadline and a condition, and reach each window's QTimer through Impl().
 */
#include "EventWait.h"
#include "AppStyle.h"
#include "Internal.h"
#include "Platform.h"
#include "TestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QString>
#include <QStyleFactory>

#include <memory>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

// --- Profile

TEST(Profile, DefaultsWriteThroughAndKeysIgnoreCase) {
    // A fresh temporary profile holds none of these keys, so each read returns the default that is
    // passed in.
    kit::TempProfile profile;
    EXPECT_EQ(platform::GetProfileInt("Options", "Speed[1]", 40), 40);
    EXPECT_EQ(platform::GetProfileString("Options", "language", "English"), CString("English"));
    EXPECT_FALSE(platform::HasProfileValue("Options", "ekran"));

    // The file text is checked straight after the write with no flush or save call, so every
    // successful write must already be on disk.
    ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[1]", 55));
    // The value mixes Cyrillic with a semicolon, and it must read back unchanged, so a semicolon
    // inside a value is part of the value.
    ASSERT_TRUE(platform::WriteProfileString("Options", "Name[1]", "Ана;x"));
    EXPECT_NE(profile.Text().find("Speed[1]=55"), std::string::npos) << "a write reaches the disk at once";

    // After the reload the values come from the file rather than from the writes above, and the
    // lower-case section and key below still find them.
    platform::ReloadProfile();
    EXPECT_EQ(platform::GetProfileInt("options", "speed[1]", 0), 55);
    EXPECT_EQ(platform::GetProfileString("Options", "Name[1]"), CString("Ана;x"));
    // The default 7 is not used because the key exists; text with no leading digits reads as 0.
    EXPECT_EQ(platform::GetProfileInt("Options", "Name[1]", 7), 0) << "text that is not a number reads as 0";
}

TEST(Profile, KeepsLinesItDoesNotUnderstandAndOddValues) {
    kit::TempProfile profile;
    // The file gets a line with no '=' before any section and a second section; both must survive
    // the write below.
    profile.Write("garbage line\n[Other]\nkey=1\n[Options]\nzvuk[0]=0\n");
    EXPECT_EQ(platform::GetProfileInt("Options", "zvuk[0]", 1), 0);
    // A newline and a trailing backslash in a value must come back whole after a reload, so the
    // file form keeps them apart from the line structure.
    platform::WriteProfileString("Options", "title2", "two\nlines\\");
    platform::ReloadProfile();
    EXPECT_EQ(platform::GetProfileString("Options", "title2"), CString("two\nlines\\"));
    std::string text = profile.Text();
    EXPECT_NE(text.find("garbage line"), std::string::npos);
    EXPECT_NE(text.find("[Other]\nkey=1"), std::string::npos);
}

namespace {
namespace fs = std::filesystem;

// Counts the warnings that name a path, for the length of a test.
class Warnings {
  public:
    // The path and the count live in function-local statics because qInstallMessageHandler takes a
    // plain function pointer, which only a lambda without captures converts to. Since they are
    // shared, only one Warnings should exist at a time. Warnings are counted, not passed on to the
    // previous handler.
    explicit Warnings(std::string path) {
        Path() = std::move(path);
        Count() = 0;
        m_previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg && text.contains(QString::fromStdString(Path()))) ++Count();
            });
    }
    // Puts the handler that was in place before construction back, so messages after the test
    // reach it again.
    ~Warnings() { qInstallMessageHandler(m_previous); }
    int count() const { return Count(); }

  private:
    static std::string& Path() {
        static std::string path;
        return path;
    }
    static int& Count() {
        static int count = 0;
        return count;
    }
    QtMessageHandler m_previous;
};

// The file type of a path itself (a link is a link), and a link's target.
std::string Describe(const std::string& path) {
    // lstat rather than stat, so a link is described as a link and not as its target; "missing"
    // when lstat fails, as for a path whose parent is a file. For example, a symlink at path to
    // dir/target gives "link to dir/target".
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    std::string kind = S_ISREG(st.st_mode)    ? "file"
                       : S_ISDIR(st.st_mode)  ? "folder"
                       : S_ISLNK(st.st_mode)  ? "link to " + fs::read_symlink(path).string()
                       : S_ISCHR(st.st_mode)  ? "character device"
                       : S_ISFIFO(st.st_mode) ? "pipe"
                                              : "other";
    // A character device also carries its major and minor numbers, so another device put at the
    // same path would show as a change.
    if (S_ISCHR(st.st_mode))
        kind += " " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
    return kind;
}

// The bytes of a regular file (through a link too); "" for anything else.
std::string Read(const std::string& path) {
    // is_regular_file follows links, so a link to a regular file yields the target's bytes. A pipe
    // is never opened, since opening it would wait for a writer.
    if (!fs::is_regular_file(path)) return std::string();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(Profile, OnlyARegularFileIsEverReplaced) {
    // Each maker puts something at `path` in the folder `dir` and returns the profile path to
    // use, or "" when this machine cannot make it.
    struct Case {
        const char* what;
        std::function<std::string(const std::string& path, const std::string& dir)> make;
        bool written;
        const char* reason = ""; // told the user when not written; "" for the system's words
    };
    // Each case states whether both writes must succeed and, if not, the reason that ends the
    // user's message.
    const Case cases[] = {
        {"nothing yet", [](const std::string& path, const std::string&) { return path; }, true},
        {"a regular file",
         [](const std::string& path, const std::string&) {
             std::ofstream(path) << "[Options]\nzvuk[0]=0\n";
             return path;
         },
         true},
        {"a character device",
         [](const std::string& path, const std::string&) -> std::string {
             // A null device of our own; without the right to make one, the system's, which
             // a user who may not make devices may not replace either.
             if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return path;
             // If mknod fails for root, the case is marked not made by returning "" and is
             // reported in the skip at the end.
             return ::geteuid() != 0 ? "/dev/null" : "";
         },
         false, "it is not a regular file"},
        {"a named pipe",
         [](const std::string& path, const std::string&) {
             // mkfifo can fail on some file systems; "" then marks the case as not made.
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
         },
         false, "it is not a regular file"},
        {"a folder",
         [](const std::string& path, const std::string&) {
             // The file inside the folder is checked after the writes, to show the folder's
             // contents are not removed.
             fs::create_directory(path);
             std::ofstream(path + "/keep") << "x";
             return path;
         },
         false, "it is a folder"},
        {"a link to a folder",
         [](const std::string& path, const std::string& dir) {
             fs::create_directory(dir + "/target");
             // Describe records the link itself as "link to …/target", and the target folder is
             // checked separately.
             fs::create_directory_symlink(dir + "/target", path);
             return path;
         },
         false, "it is a link"},
        {"a link to a regular file",
         [](const std::string& path, const std::string& dir) {
             std::ofstream(dir + "/target") << "[Options]\nzvuk[0]=0\n";
             fs::create_symlink(dir + "/target", path);
             return path;
         },
         false, "it is a link"},
        {"a link to nothing",
         [](const std::string& path, const std::string& dir) {
             fs::create_symlink(dir + "/target", path);
             return path;
         },
         false, "it is a link"},
        {"a path through a file",
         [](const std::string&, const std::string& dir) {
             std::ofstream(dir + "/target") << "x";
             // The parent of KR.ini is a regular file, so the path cannot be created; with no
             // reason given, the message must still carry some text of the system's after the
             // prefix.
             return dir + "/target/KR.ini";
         },
         false},
    };
    // Collects the cases this machine could not make, so that the test ends as skipped and not as
    // a silent pass.
    std::string notMade;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty folder of its own, so nothing left by one case affects the next.
        kit::TempDir dir;
        const std::string path = c.make(dir.Path() + "/KR.ini", dir.Path());
        if (path.empty()) {
            notMade += std::string(" ") + c.what;
            continue;
        }
        // The state of the path and of dir/target is taken before any write; where no target
        // exists these are "missing" and "".
        const std::string before = Describe(path), target = dir.Path() + "/target";
        const std::string targetBefore = Describe(target), targetText = Read(target);
        // The environment variable chooses the profile path, and the reload makes the platform
        // read from it.
        setenv("TRUMVALE_PROFILE", path.c_str(), 1);
        platform::ReloadProfile();
        // Created after the reload, so only warnings from the reads and writes below are counted.
        Warnings warnings(path);
        kit::ScriptedUi ui;
        // Read before any write: 0 where the file's own line can be read, else the default 1;
        // checked against the path's type below.
        const int sound = platform::GetProfileInt("Options", "zvuk[0]", 1);
        // Both writes must return the same result, and the second value must read back in this run
        // even when it cannot be saved.
        EXPECT_EQ(platform::WriteProfileInt("Options", "Speed[1]", 55), c.written);
        EXPECT_EQ(platform::WriteProfileInt("Options", "Speed[1]", 56), c.written);
        EXPECT_EQ(platform::GetProfileInt("Options", "Speed[1]", 0), 56) << "kept for the run";
        if (c.written) {
            EXPECT_EQ(Describe(path), "file");
            EXPECT_EQ(warnings.count(), 0);
            EXPECT_TRUE(ui.messageBoxes.empty());
            platform::ReloadProfile();
            EXPECT_EQ(platform::GetProfileInt("Options", "Speed[1]", 0), 56);
        } else {
            EXPECT_EQ(Describe(path), before) << "not replaced";
            EXPECT_EQ(Describe(target), targetBefore);
            EXPECT_EQ(Read(target), targetText) << "nothing written through a link";
            // Two failed writes give one warning and one message box, so the failure is reported
            // once per path.
            EXPECT_EQ(warnings.count(), 1) << "one warning, not one per write";
            ASSERT_EQ(ui.messageBoxes.size(), 1u) << "said once, not once per write";
            // The message is "Settings cannot be saved to <path>: <reason>", and the prefix is
            // compared first.
            const std::string told = ui.messageBoxes[0].ToUtf8(),
                              start = "Settings cannot be saved to " + path + ": ";
            EXPECT_EQ(told.substr(0, start.size()), start);
            if (*c.reason) {
                // std::min keeps substr from throwing when the message is shorter than the prefix;
                // the comparison then fails instead.
                EXPECT_EQ(told.substr(std::min(start.size(), told.size())), c.reason);
            } else {
                EXPECT_GT(told.size(), start.size()) << "the reason is given";
            }
            // is_regular_file follows links, so the link to a regular file expects the file's 0,
            // while the folder, pipe, device and missing path expect 1.
            EXPECT_EQ(sound, fs::is_regular_file(path) ? 0 : 1) << "a link to a file is still read";
        }
        if (before == "folder") {
            EXPECT_TRUE(fs::exists(path + "/keep"));
        }
    }
    // The tests that follow get a profile of their own, not the path last set in the environment,
    // whose folder is already gone.
    kit::TempProfile restore;
    // The skip comes only after every case has run, so the cases that were made are still checked.
    if (!notMade.empty()) GTEST_SKIP() << "this machine cannot make:" << notMade;
}

TEST(Profile, AWriteChangesOnlyItsKeysBytes) {
    // "Иван" and "Аб" in windows-1251, as an older system stored them.
    const std::string name1251 = "\xC8\xE2\xE0\xED";
    const std::string mixed =
        "\x01\xFF junk without an equals sign\n[Options]\nName[1]=" + name1251 +
        "\nzvuk[0] = 0\n[Other]\nkey=\xC0\xE1\n; a comment\n\nlast line without newline";
    // sizeof counts the literal's closing NUL, hence the minus one; the length-based constructor
    // keeps the embedded NULs.
    constexpr char kBinary[] = "\x7F\x45LF\x02\x01\x01\0\0\0\n\xFE\xFF\n"; // a program's first bytes
    const std::string binary(kBinary, sizeof kBinary - 1);
    struct Case {
        const char* what;
        std::string before;
        std::function<void()> write;
        std::string after;
    };
    // The new key goes at the end of its own section, ahead of [Other], and every other line keeps
    // its bytes, including the spaces in "zvuk[0] = 0" and the last line without a newline.
    const Case cases[] = {
        {"an unrelated key joins its section", mixed,
         [] { platform::WriteProfileInt("Options", "Speed[1]", 55); },
         "\x01\xFF junk without an equals sign\n[Options]\nName[1]=" + name1251 +
             "\nzvuk[0] = 0\nSpeed[1]=55\n[Other]\nkey=\xC0\xE1\n; a comment\n\nlast line without newline"},
        {"a value read and written back keeps its bytes", mixed,
         [] {
             // Values are read back as text and written unchanged, and the file must stay byte for
             // byte the same, windows-1251 bytes included.
             platform::WriteProfileString("Options", "Name[1]",
                                          platform::GetProfileString("Options", "Name[1]"));
             platform::WriteProfileString("Other", "key", platform::GetProfileString("Other", "key"));
         },
         mixed},
        {"a changed value changes its own line only", "[Options]\r\nName[1]=" + name1251 + "\r\nstereo=1\r\n",
         [] { platform::WriteProfileString("Options", "NAME[1]", "Ана"); },
         "[Options]\r\nName[1]=\xD0\x90\xD0\xBD\xD0\xB0\r\nstereo=1\r\n"},
        {"a file that is no settings file at all", binary,
         [] { platform::WriteProfileInt("Options", "zvuk[0]", 0); }, binary + "\n[Options]\nzvuk[0]=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TempProfile profile;
        profile.Write(c.before);
        c.write();
        EXPECT_EQ(profile.Text(), c.after);
    }
    // Reading the same mixed file shows that bytes which are not UTF-8 decode as windows-1251.
    kit::TempProfile profile;
    profile.Write(mixed);
    EXPECT_EQ(platform::GetProfileString("Options", "Name[1]"), CString(u"Иван")) << "read as windows-1251";
    EXPECT_EQ(platform::GetProfileString("Other", "key"), CString(u"Аб"));
}

TEST(Profile, AChangeOnDiskIsSeenAtTheNextRead) {
    // Each way another program may change the file: written in place, longer; replaced by
    // another file of the same size; written in place with the same size, later.
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> change;
    };
    const Case cases[] = {
        {"written in place",
         [](const std::string& path) { std::ofstream(path) << "[Options]\nSpeed[1]=77\nstereo=0\n"; }},
        {"replaced by another file",
         [](const std::string& path) {
             // rename puts a new file of the same size in place of the old one, so the path now
             // names another file.
             std::ofstream(path + ".new") << "[Options]\nSpeed[1]=77\nzvuX[0]=0\n";
             fs::rename(path + ".new", path);
         }},
        {"same size, a later time",
         [](const std::string& path) {
             std::ofstream(path) << "[Options]\nSpeed[1]=77\nzvuX[0]=0\n";
             // UTIME_OMIT leaves the access time alone, and the modification time is set to a
             // fixed value with a nanosecond part, so a same-size rewrite differs in its time.
             const timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 1}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
         }},
    };
    // The disk is looked at again at most once a millisecond: a clock of the test's own.
    auto now = std::chrono::steady_clock::now();
    // The lambda reads now by reference, so advancing now moves the profile's clock; it must be
    // reset before now goes out of scope.
    platform::detail::SetProfileClock([&now] { return now; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TempProfile profile;
        ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[1]", 55));
        ASSERT_TRUE(platform::WriteProfileInt("Options", "zvuk[0]", 0));
        // A new profile file holds just the written lines, each ending in "\n".
        EXPECT_EQ(profile.Text(), "[Options]\nSpeed[1]=55\nzvuk[0]=0\n");
        EXPECT_EQ(platform::GetProfileInt("Options", "Speed[1]", 0), 55);
        const std::string path = platform::ProfilePath().ToUtf8();
        c.change(path);
        // One millisecond on the test clock lets the next read look at the disk again.
        now += std::chrono::milliseconds(1);
        EXPECT_EQ(platform::GetProfileInt("Options", "Speed[1]", 0), 77) << "no reload asked for";
        // Each changed file drops zvuk[0]: the first has stereo in its place, and the other two
        // have a different key name.
        EXPECT_FALSE(platform::HasProfileValue("Options", "zvuk[0]"));
        // A write changes its own line of what is on disk now.
        ASSERT_TRUE(platform::WriteProfileInt("Options", "grab", 2));
        EXPECT_NE(profile.Text().find("Speed[1]=77\n"), std::string::npos);
        EXPECT_NE(profile.Text().find("grab=2\n"), std::string::npos);
    }
    platform::detail::SetProfileClock(nullptr);
}

TEST(Profile, AKeyMadeOnceReadsWhatALookupReads) {
    // Read through a key made once, as the timers do, after each way the value can change:
    // the key's entry must never be one of a reading of the file that is gone.
    auto now = std::chrono::steady_clock::now();
    platform::detail::SetProfileClock([&now] { return now; });
    // Made once, with a case unlike the file's spelling, and kept across every change below.
    const platform::ProfileKey speed("options", "SPEED[2]");
    // Each check reads through the stored key and through a fresh lookup, and both must give the
    // same value.
    const auto expectRead = [&](int expected, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(platform::GetProfileInt(speed, 14), expected);
        EXPECT_EQ(platform::GetProfileInt("Options", "Speed[2]", 14), expected);
    };
    {
        kit::TempProfile profile;
        expectRead(14, "absent: the default");
        ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[2]", 5));
        expectRead(5, "written");
        ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[1]", 9));
        ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[2]", 6));
        expectRead(6, "written again after another key was added");
        // "7x" reads as 7: the leading digits count, as in CString::ToInt.
        profile.Write("[Options]\nSpeed[2]=7x\n");
        now += std::chrono::milliseconds(1);
        expectRead(7, "changed on disk by another program");
        // Speed[2] is gone from the file, so the default 14 comes back.
        profile.Write("[Options]\nSpeed[1]=3\n");
        now += std::chrono::milliseconds(1);
        expectRead(14, "removed on disk");
    }
    kit::TempProfile other;
    other.Write("[Options]\nSpeed[2]=11\n");
    // The first profile has ended; the stored key must also find the value in this other file.
    platform::ReloadProfile();
    expectRead(11, "another file");
    platform::detail::SetProfileClock(nullptr);
}

// --- The test kit

TEST(Kit, TemporaryFilesStayInTheRunsOwnFolder) {
    const std::string run = kit::RunFolder::Path();
    ASSERT_FALSE(run.empty());
    // The run's folder is the system temporary directory, so fs::temp_directory_path and kit files
    // agree.
    EXPECT_EQ(fs::temp_directory_path(), fs::path(run));
    const std::string outer = platform::ProfilePath().ToUtf8();
    // rfind with position 0 only matches at the start, so this checks that the path begins with
    // the run folder.
    EXPECT_EQ(outer.rfind(run + "/", 0), 0u);
    {
        kit::TempProfile inner;
        EXPECT_NE(platform::ProfilePath().ToUtf8(), outer);
    }
    EXPECT_EQ(platform::ProfilePath().ToUtf8(), outer) << "a nested profile hands the outer one back";
    // A process that ends at once (a death test's child) removes nothing: what it leaves lies
    // in the folder of the run that started it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::_Exit skips destructors and atexit handlers, so the TempDir is left in place and its
    // path goes to stderr, where the matcher checks it.
    EXPECT_EXIT(
        {
            kit::TempDir left;
            std::fprintf(stderr, "left %s\n", left.Path().c_str());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::HasSubstr("left " + run + "/"));
}

// --- Drawing

class Canvas : public ::testing::Test {
  protected:
    // A memory DC with a 40 by 30 bitmap filled black, so every test starts from black pixels and
    // x 40 or y 30 lie outside.
    void SetUp() override {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(nullptr, 40, 30);
        dc.SelectObject(&bitmap);
        CBrush black(RGB(0, 0, 0));
        CRect all(0, 0, 40, 30);
        dc.FillRect(&all, &black);
    }
    CDC dc;
    CBitmap bitmap;
};

// The first SelectObject returns the DC's own default pen, and selecting that pen back returns the
// red one.
TEST_F(Canvas, SelectionReturnsThePreviousObjectAndDefaultsAreGdiLike) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* original = dc.SelectObject(&red);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->Color(), RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectObject(original), &red);
    EXPECT_EQ(dc.GetCurrentBrush()->Color(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

// The square runs past the top and left edges, the pen draws its edge at x 20, the brush fills
// inside, and (40, 0) is just past the width.
TEST_F(Canvas, PolygonFillsWithBrushAndOutlinesWithPenWithoutBlending) {
    CBrush blue(RGB(0, 0, 255));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SelectObject(&blue);
    dc.SelectObject(&white);
    POINT square[] = {{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}; // negative coordinates are fine
    dc.Polygon(square, 4);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(20, 10), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(25, 10), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(40, 0), CLR_INVALID);
}

// A line from x 2 to 10 sets x 2 through 9 and leaves x 10 black.
TEST_F(Canvas, LineLeavesOutItsLastPixel) {
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SelectObject(&white);
    dc.MoveTo(2, 3);
    dc.LineTo(10, 3);
    EXPECT_EQ(dc.GetPixel(2, 3), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(9, 3), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(10, 3), RGB(0, 0, 0));
}

// SRCCOPY copies the source colour; SRCINVERT XORs source into destination, so a second pass over
// the copy gives black, and over the background gives each channel XORed, for example red 0xFF ^
// 0x0F = 0xF0.
TEST_F(Canvas, BitBltCopiesAndInvertsBitwise) {
    kit::Canvas picture(4, 4, RGB(0x0F, 0xF0, 0x33));
    CDC& source = picture.dc;
    dc.FillSolidRect(0, 0, 40, 30, RGB(0xFF, 0x0F, 0x11));
    dc.BitBlt(1, 1, 4, 4, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0x0F, 0xF0, 0x33));
    dc.BitBlt(1, 1, 4, 4, &source, 0, 0, SRCINVERT);
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(0, 0, 0));
    dc.BitBlt(10, 10, 4, 4, &source, 0, 0, SRCINVERT);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0xFF ^ 0x0F, 0x0F ^ 0xF0, 0x11 ^ 0x33));
}

TEST_F(Canvas, PixelRowsReadAndWriteAsSinglePixelsDo) {
    // Three points lie outside the 40 by 30 surface: (40, 0), (-1, 5) and (7, 30).
    const POINT points[] = {{0, 0}, {39, 29}, {40, 0}, {-1, 5}, {7, 30}, {3, 4}};
    const COLORREF colours[] = {RGB(1, 2, 3),    RGB(4, 5, 6),    RGB(7, 8, 9),
                                RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)};
    // Points outside are skipped on write and read as CLR_INVALID, the same as GetPixel gives for
    // each point.
    dc.SetPixels(points, 6, colours);
    COLORREF read[6] = {};
    dc.GetPixels(points, 6, read);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(read[i], dc.GetPixel(points[i])) << i;
    EXPECT_EQ(read[0], RGB(1, 2, 3));
    EXPECT_EQ(read[1], RGB(4, 5, 6));
    EXPECT_EQ(read[2], CLR_INVALID) << "outside the surface";
    EXPECT_EQ(read[4], CLR_INVALID);
    EXPECT_EQ(read[5], RGB(16, 17, 18));
    // A CDC with no bitmap selected.
    CDC nothing; // no surface: every pixel is invalid and nothing is written
    nothing.SetPixels(points, 6, colours);
    nothing.GetPixels(points, 6, read);
    for (COLORREF c : read)
        EXPECT_EQ(c, CLR_INVALID);
}

// --- Pictures and the style

namespace {
bool ImagePlugInLoaded() {
    // /proc/self/maps lists every file mapped into the process, so a path holding "/imageformats/"
    // means a Qt image plug-in was loaded; where the file cannot be read, the answer is false.
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    return all.find("/imageformats/") != std::string::npos;
}
} // namespace

// The order matters: the PNG reads and the style icon come before QImage(path), which goes through
// Qt's own reader and may load plug-ins.
TEST(Pictures, OwnPicturesAndTheMenuOverflowIconLoadNoImagePlugIn) {
    const kit::TempProfile profile;
    ASSERT_FALSE(ImagePlugInLoaded()) << "the test starts with none";
    const QString path = ToQ(platform::DataPath("cursors/229.png"));
    const QImage fromFile = platform::detail::ReadPng(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage fromBytes =
        platform::detail::ReadPng(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    // A GIF header is not a PNG, so the result is a null image.
    EXPECT_TRUE(platform::detail::ReadPng(reinterpret_cast<const unsigned char*>("GIF89a"), 6).isNull());
    AppStyle style;
    const QIcon overflow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    EXPECT_FALSE(ImagePlugInLoaded()) << "nothing is offered to the image plug-ins";

    // What they read is what Qt's own reader reads, and the icon is the style's own.
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(fromFile, expected);
    EXPECT_EQ(fromBytes, expected);
    // A plain style of the same base, made by name, gives the icon to compare against at 16 and 32
    // pixels.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    const QIcon plainOverflow = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    for (const int side : {16, 32})
        EXPECT_EQ(overflow.pixmap(side).toImage(), plainOverflow.pixmap(side).toImage()) << side;
    EXPECT_FALSE(overflow.isNull());
}

// --- Timers, plug-in names, host name, strings

TEST(Window, CentredOnTheScreenWithItsTopLeftCornerOnIt) {
    struct Case {
        QRect area; // what the screen leaves free
        QSize window;
        QPoint topLeft;
    };
    // The offset is half the free space, kept at no less than zero, added to the area's top-left.
    // For example (1920 − 1024) / 2 = 448 and (1080 − 740) / 2 = 170; (800 − 797) / 2 rounds down
    // to 1; a window taller than the area starts at its top, as in 27.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {1024, 740}, {448, 170}},
        {{0, 0, 800, 600}, {797, 568}, {1, 16}},
        {{0, 0, 800, 600}, {1024, 740}, {0, 0}},      // larger than the screen
        {{0, 27, 1366, 741}, {1024, 740}, {171, 27}}, // below a panel
        {{0, 27, 1024, 700}, {1024, 740}, {0, 27}},
        {{1920, 0, 800, 600}, {1024, 740}, {1920, 0}}, // a second screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::detail::CentredTopLeft(c.area, c.window), c.topLeft)
            << c.area.width() << "x" << c.area.height();
}

TEST(Window, TimerPeriodsHaveA16MillisecondFloor) {
    struct Probe : CWnd {};
    Probe window;
    // A 1 ms period is raised to 16 ms, and 330 ms is kept as it is.
    window.SetTimer(1, 1);
    window.SetTimer(5, 330);
    EXPECT_EQ(window.TimerPeriod(1), 16);
    EXPECT_EQ(window.TimerPeriod(5), 330);
    EXPECT_TRUE(window.KillTimer(1));
    EXPECT_FALSE(window.HasTimer(1));
}

// How long a test waits for ticks. The wait ends with the tick it waits for; the deadline leaves
// room for a machine kept busy by other work.
constexpr int kTickWaitMs = 60000;

// A window that counts its ticks per id and can run a step inside a tick.
struct TickCounter : CWnd {
    // The count is raised before onTick runs, so a handler sees the count including the tick it is
    // handling.
    void OnTimer(UINT id) override {
        ++ticks[id];
        if (onTick) onTick(id);
    }
    std::map<UINT, int> ticks;
    std::function<void(UINT)> onTick;
};

TEST(Window, TimerRestartStartsTheIntervalAnewOnTheSameTimer) {
    TickCounter window;
    window.SetTimer(3, 1000);
    // at() throws if id 3 has no entry; the pointer is kept to show that the same QTimer is used
    // after a restart.
    const QTimer* timer = window.Impl()->timers.at(3).timer.get();
    // Waits until more than 100 ms of the first interval has passed, so a restart that kept the
    // old time would tick early.
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return timer->remainingTime() < 900; }));
    window.KillTimer(3);
    const auto restarted = std::chrono::steady_clock::now();
    window.SetTimer(3, 1000);
    EXPECT_EQ(window.Impl()->timers.at(3).timer.get(), timer) << "a restart reuses the timer";
    EXPECT_EQ(window.ticks[3], 0);
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[3] == 1; }));
    EXPECT_GE(std::chrono::steady_clock::now() - restarted, std::chrono::milliseconds(1000))
        << "the interval starts anew";
    // The time this machine takes between the two calls is not the timer's.
    const auto reset = std::chrono::steady_clock::now();
    // Set again while running: remaining plus the time spent on the call must be over 1900, which
    // rules out keeping the old remaining time, under 1000.
    window.SetTimer(3, 2000);
    const int remaining = timer->remainingTime();
    EXPECT_GT(remaining + std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - reset)
                              .count(),
              1900);
    EXPECT_EQ(window.TimerPeriod(3), 2000);
    EXPECT_EQ(window.ticks[3], 1);
}

// Each tick's time since the timer's last set, and its number since then, taken in the handler.
struct TickClock : TickCounter {
    using Clock = std::chrono::steady_clock;
    // The time and the count are reset before SetTimer, so a tick can never precede its own set.
    void Set(UINT id, UINT milliseconds) {
        set = Clock::now();
        ticksSinceSet = 0;
        SetTimer(id, milliseconds);
    }
    // Recorded before the base handler runs, so an onTick that restarts the timer does not change
    // this tick's entry.
    void OnTimer(UINT id) override {
        sinceSet.push_back(Clock::now() - set);
        nthSinceSet.push_back(++ticksSinceSet);
        TickCounter::OnTimer(id);
    }
    // Forgets the ticks so far.
    void Forget() {
        ticks.clear();
        sinceSet.clear();
        nthSinceSet.clear();
    }
    // at() throws std::out_of_range for an id with no entry.
    const QTimer* QtTimer(UINT id) const { return Impl()->timers.at(id).timer.get(); }
    Clock::time_point set;
    int ticksSinceSet = 0;
    std::vector<Clock::duration> sinceSet;
    std::vector<int> nthSinceSet;
};

TEST(Window, TimerRestartedFasterThanItsPeriodTicksOnlyAPeriodAfterItsLastRestart) {
    using std::chrono::milliseconds;
    constexpr int kPeriod = 200;
    TickClock window;
    window.Set(1, kPeriod);
    // Twelve restarts 40 ms apart, each sooner than the 200 ms period, so a quiet machine gives no
    // tick until after the last.
    for (int n = 0; n < 12; ++n) { // about 500 ms of restarts, one every period / 5
        platform::WaitWithEvents(kPeriod / 5);
        window.KillTimer(1);
        window.Set(1, kPeriod);
    }
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[1] >= 3; }));
    // Ticks come one period after the last restart, then one period apart (Qt never brings a
    // tick forward, so the n-th comes at least n periods after the restart). On a quiet machine
    // all three follow the last restart; a machine that stalls for a period between two restarts
    // lets one come in between, as late after its own restart.
    ASSERT_EQ(window.sinceSet.size(), 3u);
    for (std::size_t n = 0; n < window.sinceSet.size(); ++n)
        EXPECT_GE(window.sinceSet[n], milliseconds(kPeriod) * window.nthSinceSet[n]) << "tick " << n + 1;
    EXPECT_EQ(window.TimerPeriod(1), kPeriod);
}

TEST(Window, TimerKilledAndNotSetAgainDeliversNothingAndItsQtTimerStops) {
    constexpr int kPeriod = 30;
    TickClock window;
    window.Set(1, kPeriod);
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[1] >= 2; }));
    // Killed just after a tick of the Qt timer, whose handler call is then queued: that call
    // is dropped too.
    bool killed = false;
    // A second slot on the same QTimer; the guard makes KillTimer run only once, since a second
    // call on a stopped timer returns false.
    QObject::connect(window.QtTimer(1), &QTimer::timeout, [&] {
        if (!killed) killed = window.KillTimer(1);
    });
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return !window.QtTimer(1)->isActive(); }));
    EXPECT_TRUE(killed);
    platform::WaitWithEvents(5 * kPeriod);
    EXPECT_EQ(window.ticks[1], 2);
    EXPECT_FALSE(window.HasTimer(1));
    // TimerPeriod is 0 for an id with no timer.
    EXPECT_EQ(window.TimerPeriod(1), 0);
}

TEST(Window, TimerKilledThenSetWithAnotherPeriodRunsAtTheNewOne) {
    using std::chrono::milliseconds;
    // One case goes from long to short and one from short to long, so neither an old longer wait
    // nor an old shorter one may carry over.
    const std::pair<int, int> cases[] = {{1000, 40}, {40, 300}};
    for (const auto& [before, after] : cases) {
        TickClock window;
        window.Set(1, before);
        platform::WaitWithEvents(20);
        window.KillTimer(1);
        window.Forget(); // a machine that stalled for the first period let it tick: not counted
        window.Set(1, after);
        EXPECT_EQ(window.TimerPeriod(1), after);
        EXPECT_EQ(window.QtTimer(1)->interval(), after);
        // The remaining time is at most the new period, so none of the old period is left.
        EXPECT_LE(window.QtTimer(1)->remainingTime(), after);
        ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[1] >= 2; }));
        for (std::size_t n = 0; n < 2; ++n)
            EXPECT_GE(window.sinceSet[n], milliseconds(after) * int(n + 1)) << before << " to " << after;
    }
}

TEST(Window, TimerRestartedInItsHandlerTicksAPeriodAfterEachRestart) {
    using std::chrono::milliseconds;
    constexpr int kPeriod = 60;
    TickClock window;
    bool nested = false;
    // Each tick kills and sets again; the fifth tick leaves the timer killed, and the waits below
    // rely on that.
    window.onTick = [&](UINT id) {
        window.KillTimer(id);
        if (window.ticks[id] == 5) return; // and stays killed
        window.Set(id, kPeriod);
        // A modal loop opened by the handler still gets the ticks.
        if (window.ticks[id] == 1)
            nested = platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[id] >= 3; });
    };
    window.Set(1, kPeriod);
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return window.ticks[1] >= 5; }));
    EXPECT_TRUE(nested);
    // Every tick follows a Set, so each comes at least one period after it, the ticks in the
    // nested loop included.
    for (std::size_t n = 0; n < window.sinceSet.size(); ++n)
        EXPECT_GE(window.sinceSet[n], milliseconds(kPeriod)) << "tick " << n + 1;
    ASSERT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return !window.QtTimer(1)->isActive(); }));
    platform::WaitWithEvents(5 * kPeriod);
    EXPECT_EQ(window.ticks[1], 5);
    EXPECT_FALSE(window.HasTimer(1));
}

TEST(Window, TimerKilledInItsHandlerNeverFiresAgain) {
    TickCounter window;
    TickCounter other;
    // Kills its own timer on the first tick, while the other window's timer with the same id goes
    // on.
    window.onTick = [&](UINT id) { window.KillTimer(id); };
    window.SetTimer(1, 1);
    other.SetTimer(1, 1); // the same id on another window is another timer
    // At the 16 ms floor, ten ticks of the other window give the killed timer ample time to tick
    // again if it were still running.
    EXPECT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return other.ticks[1] >= 10; }));
    EXPECT_EQ(window.ticks[1], 1);
    EXPECT_FALSE(window.HasTimer(1));
    EXPECT_EQ(window.TimerPeriod(1), 0);
    EXPECT_FALSE(window.KillTimer(1)) << "a stopped timer is not killed twice";
    EXPECT_TRUE(other.HasTimer(1));

    // Set again, the timer ticks again; a kill from another window's handler stops it too.
    window.onTick = nullptr;
    window.SetTimer(1, 1);
    // The kill comes from the other window's handler once this window has three ticks.
    other.onTick = [&](UINT) {
        if (window.ticks[1] >= 3) window.KillTimer(1);
    };
    EXPECT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return !window.HasTimer(1); }));
    const int ticks = window.ticks[1];
    const int otherTicks = other.ticks[1];
    // Ten more ticks of the other window, and this window's count must not change.
    EXPECT_TRUE(platform::WaitWithEvents(kTickWaitMs, [&] { return other.ticks[1] >= otherTicks + 10; }));
    EXPECT_EQ(window.ticks[1], ticks);
}

TEST(Module, OnlyOwnPluginNamesLoad) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // Accepted: cards_ or back_ with a number, optionally ending in .dll, and language. Refused:
    // cards_0, back_ with no number, any path, a .so ending, an unknown name, extra text and the
    // empty name.
    const Case cases[] = {
        {"cards_1", true},     {"back_6.dll", true}, {"language", true},     {"language.dll", true},
        {"cards_0", false},    {"back_", false},     {"../cards_1", false},  {"/tmp/cards_1", false},
        {"cards_1.so", false}, {"libc", false},      {"cards_1; rm", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsPluginName(c.name), c.accepted) << c.name;
    // A path is refused, the lookup on a null module gives nullptr, and freeing nullptr fails.
    EXPECT_EQ(LoadLibrary("../../etc/passwd"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "LanguagegetText"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(HostName, WholeNameIsReadThenCut) {
    char buffer[256] = {};
    // One byte is kept free so the buffer always ends in a zero, even if the name was cut off.
    ASSERT_EQ(gethostname(buffer, sizeof buffer - 1), 0);
    CString full = CString::FromUtf8(buffer);
    EXPECT_EQ(platform::HostName(255), full);
    // A shorter length gives the first characters of the whole name, at most that many.
    EXPECT_EQ(platform::HostName(3), full.Left(3));
    EXPECT_LE(platform::HostName(10).GetLength(), 10);
}

TEST(String, Utf8ConvertsBothWaysAsQtDoes) {
    // The embedded NUL and the literal's closing one stay in the string because of the explicit
    // length; the last two cases hold invalid or cut-off sequences, which must be replaced as Qt
    // replaces them.
    const std::string cases[] = {
        "",      "Pass",         "a\tb\x7f~",    std::string("nul\0inside", 11),
        "Белот", "Ana \xc3\xa9", "bad \xff\xc3", "\xe2\x82",
    };
    for (const std::string& utf8 : cases) {
        const QString q = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        const CString s = CString::FromUtf8(utf8);
        // Compared as UTF-16 code units, the same form Qt stores.
        EXPECT_EQ(s.Text(),
                  std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), std::size_t(q.size())))
            << utf8;
        EXPECT_EQ(CString(utf8), s) << utf8;
        EXPECT_EQ(s.ToUtf8(), q.toStdString()) << utf8;
    }
}

TEST(String, CountsCharactersAndReadsNumbersLikeAtoi) {
    CString s = "Белот 4";
    // The length counts characters, 7, not the 12 bytes of UTF-8.
    EXPECT_EQ(s.GetLength(), 7);
    EXPECT_EQ(s.Left(5), CString("Белот"));
    EXPECT_EQ(s.Mid(6), CString("4"));
    EXPECT_EQ(s.Find(u' '), 5);
    // Leading spaces and a sign are read, reading stops at the first letter, and a number too
    // large for int gives 2147483647.
    EXPECT_EQ(CString("  -42abc").ToInt(), -42);
    EXPECT_EQ(CString("x").ToInt(), 0);
    EXPECT_EQ(CString("99999999999").ToInt(), 2147483647);
}
