/*
 * Tests appending a record to a profile value and reading profile values back, on a temporary
 * profile file that each test writes and inspects as raw bytes. A record appended to the file's
 * last line must land in place, with the inode kept; a record appended anywhere else must leave
 * the rest of the text as it was. Reads are checked against the file itself: after a reload, after
 * another program rewrites the file, and after a byte changes with the size and times kept. The
 * test binary replaces the C allocator so the last test can require that a repeated read allocates
 * nothing.
 */
#include "Internal.h"
#include "Platform.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// Counts the allocations of the whole binary (Qt's and the standard library's alike), so that
// a test can see that a read makes none. Not under the sanitizers, which own the allocator.
#if defined(__SANITIZE_ADDRESS__)
#define TRUMVALE_COUNTS_ALLOCATIONS 0
#else
// Every call to the three allocation entry points below adds one to g_allocations and then
// forwards to glibc's own implementation. Frees are not counted, so the total only ever grows.
#define TRUMVALE_COUNTS_ALLOCATIONS 1
namespace {
// It is atomic because any thread of the process may allocate while a test reads the total.
std::atomic<long> g_allocations{0};
}
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* malloc(std::size_t size) {
    ++g_allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++g_allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++g_allocations;
    return __libc_realloc(p, size);
}
}
#endif

namespace {
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    // Gives 0 when stat fails, so a missing file and a failed call compare equal.
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A history-like value: a record repeated, longer than any line the profile keeps in memory.
std::string Repeated(const std::string& record, int times) {
    std::string value;
    for (int i = 0; i < times; ++i)
        value += record;
    return value;
}

// Writes the file as another program would: in place, without the profile knowing.
void WriteBehind(const std::string& path, const std::string& text) {
    // Truncating the existing file keeps its inode, so the profile cannot tell the change apart
    // from its own in-place writes by the file's identity. The temporary stream is flushed and
    // closed at the end of the statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
} // namespace

// Each case keeps the key on the file's last line. The expected text shows the suffix spliced in
// before any line ending, with \r\n, a lone \r or no ending kept as they were. A backslash in the
// suffix is written doubled, and an ASCII record keeps windows-1251 bytes unconverted.
TEST(ProfileAppend, OnTheLastLineOnlyTheRecordIsWritten) {
    const std::string records = Repeated("<1.2.2005 9:5> A against B scoring : 1 - 0w;", 1000);
    struct Case {
        const char* what;
        std::string before, after;
        const char* suffix;
    };
    const Case cases[] = {
        {"a line ending in a newline", "x\n[Options]\nzvuk[0]=0\nBelot2=one w;\n",
         "x\n[Options]\nzvuk[0]=0\nBelot2=one w;two l;\n", "two l;"},
        {"a CRLF line", "[Options]\r\nBelot2=one w;\r\n", "[Options]\r\nBelot2=one w;two l;\r\n", "two l;"},
        {"no newline at the end", "[Options]\nBelot2=one w;", "[Options]\nBelot2=one w;two l;", "two l;"},
        {"a CRLF line, no newline at the end", "[Options]\r\nBelot2=one w;\r",
         "[Options]\r\nBelot2=one w;two l;\r", "two l;"},
        {"an empty value", "[Options]\nBelot2=\n", "[Options]\nBelot2=Иван w;\n", "Иван w;"},
        {"a long value", "[Options]\nzvuk[0]=0\nBelot2=" + records + "\n",
         "[Options]\nzvuk[0]=0\nBelot2=" + records + "Иван\\\\ l;\n", "Иван\\ l;"},
        {"a value in windows-1251, a plain record", "[Options]\nBelot2=\xC8\xE2\xE0\xED w;\n",
         "[Options]\nBelot2=\xC8\xE2\xE0\xED w;A l;\n", "A l;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TempProfile profile;
        profile.Write(c.before);
        // The value is read before the append so the expected result can be built as old value
        // plus suffix, without decoding the file's encoding here.
        const CString before = platform::GetProfileString("Options", "Belot2");
        // A rewrite through a new file and a rename would change the inode, so comparing it after
        // the append checks that the write happened in place.
        const ino_t inode = InodeOf(profile.Path());
        ASSERT_TRUE(platform::AppendProfileString("Options", "Belot2", c.suffix));
        EXPECT_EQ(profile.Text(), c.after);
        EXPECT_EQ(InodeOf(profile.Path()), inode) << "written in place";
        const CString expected = before + CString(c.suffix);
        EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), expected);
        // The reload drops what is held in memory, so the second read checks the bytes on disk and
        // not only the cached value.
        platform::ReloadProfile();
        EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), expected);
    }
}

// When the key is not last, is absent or needs re-encoding, the whole file is rewritten. For an
// absent key, the new line takes the \r\n ending of the line before it. A Cyrillic record turns
// the windows-1251 value and the record into UTF-8 together. A single trailing backslash reads as
// a literal backslash and comes back doubled.
TEST(ProfileAppend, ElsewhereTheFileIsWrittenAnewWithOnlyItsLineChanged) {
    const std::string records = Repeated("<1.2.2005 9:5> A against B scoring : 1 - 0w;", 1000);
    struct Case {
        const char* what;
        std::string before, after;
        const char* suffix;
        const char16_t* value;
    };
    const Case cases[] = {
        {"a line that is not the last", "[Options]\nBelot2=one w;\n[Other]\nkey=1",
         "[Options]\nBelot2=one w;two l;\n[Other]\nkey=1", "two l;", u"one w;two l;"},
        {"an absent key", "[Options]\r\nzvuk[0]=0\r\n", "[Options]\r\nzvuk[0]=0\r\nBelot2=two l;\r\n",
         "two l;", u"two l;"},
        {"a long line that is not the last", "[Options]\r\nBelot2=" + records + "\r\nzvuk[0]=0\r\n",
         "[Options]\r\nBelot2=" + records + "two l;\r\nzvuk[0]=0\r\n", "two l;", nullptr},
        {"windows-1251 and a Cyrillic record: all in UTF-8", "[Options]\nBelot2=\xC8\xE2\xE0\xED w;\n",
         "[Options]\nBelot2=\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD w;\xD0\x90 l;\n", "А l;", u"Иван w;А l;"},
        {"a value ending in a lone backslash", "[Options]\nBelot2=a\\\n", "[Options]\nBelot2=a\\\\x;\n", "x;",
         u"a\\x;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TempProfile profile;
        profile.Write(c.before);
        ASSERT_TRUE(platform::AppendProfileString("Options", "Belot2", c.suffix));
        EXPECT_EQ(profile.Text(), c.after);
        platform::ReloadProfile();
        EXPECT_EQ(platform::GetProfileString("Options", "Belot2"),
                  c.value ? CString(c.value) : CString(records) + CString(c.suffix));
    }
}

// The frozen clock never advances, so the once-a-millisecond recheck never fires. Only the check
// made before each write can notice the file replaced by WriteBehind. Both a short value and a
// 20000-byte one are tried.
TEST(ProfileAppend, AFileAnotherProgramWroteIsReadFirst) {
    const std::string records = Repeated("r w;", 5000);
    // The disk is looked at again at most once a millisecond, but always before a write.
    auto now = std::chrono::steady_clock::now();
    platform::detail::SetProfileClock([&now] { return now; });
    for (const std::string& other : {std::string("mine w;"), records}) {
        SCOPED_TRACE(other.size());
        kit::TempProfile profile;
        ASSERT_TRUE(platform::AppendProfileString("Options", "Belot2", "one w;"));
        EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), CString("one w;"));
        // The key is put before another line, so this append must rewrite the file around the
        // other program's value, not around the value held in memory.
        WriteBehind(profile.Path(), "[Options]\nBelot2=" + other + "\nstereo=0\n");
        ASSERT_TRUE(platform::AppendProfileString("Options", "Belot2", "two l;"));
        EXPECT_EQ(profile.Text(), "[Options]\nBelot2=" + other + "two l;\nstereo=0\n");
        // Now the key is on the last line, so this append takes the in-place path, and it must
        // still append to the other program's value.
        WriteBehind(profile.Path(), "[Options]\nstereo=0\nBelot2=" + other + "\n");
        ASSERT_TRUE(platform::AppendProfileString("Options", "Belot2", "three w;"));
        EXPECT_EQ(profile.Text(), "[Options]\nstereo=0\nBelot2=" + other + "three w;\n");
        EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), CString(other + "three w;"));
    }
    // Restores the default clock so later tests get the time-based recheck again.
    platform::detail::SetProfileClock(nullptr);
}

// The value mixes backslashes, a newline and a carriage return over 2000 repeats, so it only
// survives if escaping round-trips. The integer written afterwards checks that a later write keeps
// the long line intact.
TEST(ProfileAppend, ALongValueComesBackByteForByteFromTheFile) {
    kit::TempProfile profile;
    const CString value = CString(Repeated("Ivan\\ и\nМария;\r", 2000));
    ASSERT_TRUE(platform::WriteProfileString("Options", "Belot2", value));
    ASSERT_TRUE(platform::WriteProfileInt("Options", "zvuk[0]", 0));
    EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), value);
    platform::ReloadProfile();
    EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), value);
    EXPECT_EQ(platform::GetProfileInt("Options", "zvuk[0]", 1), 0);

    // Its bytes changed in place, with the file's size and time kept, are what a read gives:
    // the value is read from the file, not from memory.
    const std::string text = profile.Text();
    // 7 is the length of "Belot2=", so at is the offset of the value's first byte.
    const std::size_t at = text.find("Belot2=") + 7;
    struct stat st {};
    ASSERT_EQ(::stat(profile.Path().c_str(), &st), 0);
    const int fd = ::open(profile.Path().c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "X", 1, off_t(at)), 1);
    ::close(fd);
    // Restoring the saved access and modification times, with the size unchanged by a one-byte
    // overwrite, leaves nothing in the file's metadata to show the change.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, profile.Path().c_str(), times, 0), 0);
    const std::u16string changed = u"X" + value.Text().substr(1);
    EXPECT_EQ(platform::GetProfileString("Options", "Belot2").Text(), changed);

    // A long value in windows-1251 reads as such, and keeps its bytes when written back.
    const std::string cp1251 = Repeated("\xC8\xE2\xE0\xED;", 4000);
    profile.Write("[Options]\nBelot2=" + cp1251 + "\n[Other]\nkey=1\n");
    // The windows-1251 bytes decode to the same text as the UTF-8 literal repeated 4000 times.
    EXPECT_EQ(platform::GetProfileString("Options", "Belot2"), CString(Repeated("Иван;", 4000)));
    ASSERT_TRUE(
        platform::WriteProfileString("Options", "Belot2", platform::GetProfileString("Options", "Belot2")));
    ASSERT_TRUE(platform::WriteProfileInt("Other", "key", 2));
    // Writing back the unchanged value and changing another key leaves the long line as its
    // original windows-1251 bytes, not re-encoded.
    EXPECT_EQ(profile.Text(), "[Options]\nBelot2=" + cp1251 + "\n[Other]\nkey=2\n");
}

// The first reads of a present and an absent key come before counting starts, and the CString
// arguments are built in advance. Only the repeated reads are measured. The sum checks the values
// too: 25 for the key plus the default 15 for the absent one, 40 per pass, 4000 over 100 passes.
TEST(ProfileAppend, AReadOfAKeyAlreadyReadAllocatesNothing) {
#if TRUMVALE_COUNTS_ALLOCATIONS
    kit::TempProfile profile;
    profile.Write("[Options]\nSpeed[3]=25\nName[1]=Ана\n");
    const CString section("Options"), key("Speed[3]"), absent("Speed[4]");
    EXPECT_EQ(platform::GetProfileInt(section, key, 15), 25);
    EXPECT_EQ(platform::GetProfileInt(section, absent, 15), 15);
    const long before = g_allocations;
    int sum = 0;
    for (int i = 0; i < 100; ++i)
        sum += platform::GetProfileInt(section, key, 15) + platform::GetProfileInt(section, absent, 15);
    EXPECT_EQ(g_allocations - before, 0);
    EXPECT_EQ(sum, 100 * 40);
#else
    GTEST_SKIP() << "allocations are not counted under the sanitizers";
#endif
}
