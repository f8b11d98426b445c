#include "Profile.h"

#include "Internal.h"
#include "MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
QString Q(const CString& s) {
    return QString::fromStdString(s.ToUtf8());
}
CString C(const QString& s) {
    return CString(s.toStdString());
}
QByteArray Bytes(const CString& s) {
    return QByteArray::fromStdString(s.ToUtf8());
}
// A value as read: well-formed UTF-16, so its code units are the text.
CString FromQString(const QString& s) {
    return CString(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())));
}

// windows-1251, the single-byte code page of the program's older files and of the server:
// bytes 0x80 to 0xBF (0x98 has no character); 0xC0 to 0xFF are А to я in order.
constexpr std::array<char16_t, 64> kCp1251High{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

QString FromCp1251(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += QChar(b < 0x80 ? char16_t(b) : b < 0xC0 ? kCp1251High[b - 0x80] : char16_t(0x0410 + b - 0xC0));
    }
    return out;
}

// The program writes UTF-8; a value in any other encoding (typed on an older system, edited
// by hand) reads as windows-1251. A UTF-8 value whose last character was cut short (a crash
// in the middle of an append) reads without that character.
QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    qsizetype lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 &&
           (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead > 0) {
        const auto b = static_cast<unsigned char>(bytes[--lead]);
        const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        const QByteArrayView whole = QByteArrayView(bytes).first(lead);
        if (length > bytes.size() - lead && !whole.isEmpty() &&
            std::any_of(whole.begin(), whole.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            QStringDecoder cut(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            text = cut(whole);
            if (!cut.hasError()) return text;
        }
    }
    return FromCp1251(bytes);
}

// Values are written on one line: backslash, newline and carriage return are escaped.
QByteArray Escape(const QByteArray& v) {
    QByteArray out;
    for (char c : v) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

QByteArray Unescape(const QByteArray& v) {
    QByteArray out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// What lies at a path, the link itself rather than what it points to.
enum class Kind { Missing, Regular, Link, Other, Unknown };

Kind KindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unknown;
    return S_ISREG(st.st_mode) ? Kind::Regular : S_ISLNK(st.st_mode) ? Kind::Link : Kind::Other;
}

platform::detail::ProfileClock& Clock() {
    static platform::detail::ProfileClock clock;
    return clock;
}

// The time for spacing out looks at the disk. The coarse monotonic clock (the steady clock's
// own, to the kernel's tick) is enough for that and costs a memory read, where the precise
// one costs a hardware clock read at every lookup of a timer tick.
std::chrono::steady_clock::time_point Now() {
    if (Clock()) return Clock()();
    timespec ts{};
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) != 0) return std::chrono::steady_clock::now();
    return std::chrono::steady_clock::time_point(std::chrono::seconds(ts.tv_sec) +
                                                 std::chrono::nanoseconds(ts.tv_nsec));
}

// What was read or written last: a change of size, modification time (to the nanosecond),
// file or device tells that another program changed the file since.
struct DiskStamp {
    int error = 0; // errno of lstat, 0 when something is there
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // A link is followed too: what it points to may change while the link stays.
    ino_t targetInode = 0;
    off_t targetSize = 0;
    timespec targetModified{};

    static DiskStamp Of(const QByteArray& path) {
        DiskStamp stamp;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            stamp.error = errno;
            return stamp;
        }
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.modified = st.st_mtim;
        if (S_ISLNK(st.st_mode) && ::stat(path.constData(), &st) == 0) {
            stamp.targetInode = st.st_ino;
            stamp.targetSize = st.st_size;
            stamp.targetModified = st.st_mtim;
        }
        return stamp;
    }

    bool operator==(const DiskStamp& o) const {
        return error == o.error && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               targetInode == o.targetInode && targetSize == o.targetSize &&
               targetModified.tv_sec == o.targetModified.tv_sec &&
               targetModified.tv_nsec == o.targetModified.tv_nsec;
    }
};

// Keys and sections compare without regard to ASCII case.
void AppendFolded(std::string& out, QByteArrayView bytes) {
    for (char c : bytes)
        out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

QByteArray Folded(QByteArrayView bytes) {
    return bytes.toByteArray().toLower();
}

std::string KeyOf(QByteArrayView section, QByteArrayView key) {
    std::string out;
    out.reserve(std::size_t(section.size() + key.size() + 1));
    AppendFolded(out, section);
    out += '\n';
    AppendFolded(out, key);
    return out;
}

// The folded key of a read, built without allocating for the short ASCII keys the program
// uses; any other key takes the long way.
class LookupKey {
  public:
    LookupKey(const CString& section, const CString& key) {
        const std::u16string& s = section.Text();
        const std::u16string& k = key.Text();
        if (s.size() + k.size() + 1 <= sizeof m_buffer && Ascii(s) && Ascii(k)) {
            char* p = m_buffer;
            for (char16_t c : s)
                *p++ = Lower(c);
            *p++ = '\n';
            for (char16_t c : k)
                *p++ = Lower(c);
            m_view = std::string_view(m_buffer, std::size_t(p - m_buffer));
        } else {
            m_long = KeyOf(Bytes(section), Bytes(key));
            m_view = m_long;
        }
    }
    std::string_view View() const { return m_view; }

  private:
    static bool Ascii(const std::u16string& s) {
        return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; });
    }
    static char Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char(c - u'A' + 'a') : char(c); }

    char m_buffer[128];
    std::string m_long;
    std::string_view m_view;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

// Follows a stored value as its bytes go by: whether, unescaped, it is well-formed UTF-8, and
// whether it ends in a backslash that escapes nothing. Both tell whether more bytes can simply
// be put after it and still read back as the two values joined.
class ValueScan {
  public:
    void Feed(char c) {
        if (m_escape) {
            m_escape = false;
            Utf8(c == 'n' ? '\n' : c == 'r' ? '\r' : c);
        } else if (c == '\\') {
            m_escape = true;
        } else {
            Utf8(c);
        }
    }
    bool OpenEscape() const { return m_escape; }
    // How the value decodes: UTF-8, UTF-8 whose last character was cut short, or windows-1251.
    enum class Text { Utf8, CutUtf8, Other };
    Text Kind() const {
        if (!m_ok) return Text::Other;
        if (m_need == 0) return Text::Utf8;
        return m_multibyte ? Text::CutUtf8 : Text::Other;
    }

  private:
    // Well-formed as the UTF-8 decoder wants it: no overlong forms, no surrogates, nothing
    // past U+10FFFF.
    void Utf8(char ch) {
        const auto b = static_cast<unsigned char>(ch);
        if (m_need > 0) {
            if (b < m_low || b > m_high) m_ok = false;
            m_low = 0x80;
            m_high = 0xBF;
            if (--m_need == 0) m_multibyte = true;
            return;
        }
        if (b < 0x80) return;
        m_low = 0x80;
        m_high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            m_need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_need = 2;
            if (b == 0xE0) m_low = 0xA0;
            if (b == 0xED) m_high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_need = 3;
            if (b == 0xF0) m_low = 0x90;
            if (b == 0xF4) m_high = 0x8F;
        } else {
            m_ok = false;
        }
    }

    bool m_ok = true;
    bool m_multibyte = false; // a whole character of more than one byte was seen
    bool m_escape = false;
    int m_need = 0;
    unsigned char m_low = 0x80, m_high = 0xBF;
};

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The file is kept as its bytes, line by line: a write changes the one line of its key (or
// adds it), and every other byte stays as it was, whatever it holds. It is read once and kept
// with an index of its keys, and read again only when the file on disk has changed.
//
// A long line (a game's score history after many matches) is not kept in memory: only its key
// and where it lies in the file, which is read again when its value is asked for. A value
// appended to is written in place when its line is the file's last, so that the cost of a
// record does not grow with the history.
struct ProfileFile {
    static constexpr qsizetype kLongLine = 16 * 1024;

    struct Line {
        QByteArray text;   // the line without its '\n'; of a long line, its head up to and including '='
        qint64 at = -1;    // where the line starts in the file on disk; -1 when it is not there as it is
        qint64 size = -1;  // of a long line: its bytes in the file, a CRLF line's '\r' included
        bool crlf = false; // of a long line
        ValueScan::Text kind = ValueScan::Text::Utf8; // of a long line: how its value decodes
        bool openEscape = false;                      // of a long line: its value ends in a lone backslash
        QByteArray pending; // of a long line: escaped bytes added after it, not yet in the file

        bool Long() const { return size >= 0; }
        bool Crlf() const { return Long() ? crlf : text.endsWith('\r'); }
    };

    QString path;
    QByteArray encodedPath;
    std::vector<Line> lines;
    bool endsWithNewline = true;
    bool loaded = false;
    bool writable = true;
    QString unwritableReason; // why a file that was not read is not written either
    bool warned = false;
    bool warnedUnreadable = false; // a long value that could not be read again
    // The user is told once, at the first write that is lost; the values stay in memory.
    bool told = false;
    QString notice;
    DiskStamp stamp;                                // of what `lines` were read from or last saved to
    std::chrono::steady_clock::time_point lookedAt; // when `stamp` was last compared
    static constexpr std::chrono::milliseconds kLookEvery{1};

    struct Entry {
        qsizetype line = -1;
        std::optional<QString> value; // decoded at the first read (never of a long line)
        std::optional<int> number;    // the value as a number, parsed at the first read
    };
    // section and key, folded -> their first line
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> keys;
    std::uint64_t indexNumber = 0; // counts the times `keys` was made anew
    QHash<QByteArray, qsizetype> sectionEnd; // folded section -> where a new key of it goes

    // Writes that did not reach the disk, kept for the run even when the file is read again.
    struct Unsaved {
        QByteArray section, key;
        QString value;
        bool append = false; // `value` goes after what the key holds
    };
    std::vector<Unsaved> unsaved;

    // Up to date with the disk: read at the first access, and again when the file changed.
    // Reads look at the disk at most once a millisecond (or a tick of the coarse clock), so
    // that the many reads of a timer tick cost a lookup each; a write always looks first.
    void Load(bool lookNow = false) {
        const auto now = Now();
        if (!loaded) {
            loaded = true;
            path = Q(platform::ProfilePath());
            encodedPath = QFile::encodeName(path);
            warned = false;
            warnedUnreadable = false;
            told = false;
            notice.clear();
            unsaved.clear();
        } else {
            if (!lookNow && now - lookedAt < kLookEvery) return;
            lookedAt = now;
            if (DiskStamp::Of(encodedPath) == stamp) return;
        }
        lookedAt = now;
        Reread();
    }

    void Reread() {
        Read();
        for (const Unsaved& u : unsaved) {
            if (u.append)
                AppendInMemory(u.section, u.key, u.value);
            else
                Apply(u.section, u.key, u.value);
        }
    }

    void Read() {
        stamp = DiskStamp::Of(encodedPath);
        lines.clear();
        endsWithNewline = true;
        writable = true;
        unwritableReason.clear();
        Index();
        // Only a regular file is read (a link to one included); a device, a pipe or a folder
        // reads as empty and is never opened, so that nothing can block or be consumed.
        const QFileInfo info(path);
        if (!info.exists()) return;
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            if (!warned)
                qWarning("Cannot read the settings file %s; using the defaults, and nothing is saved.",
                         qPrintable(path));
            writable = false;
            unwritableReason = KindAt(path) == Kind::Link ? "it is a link"
                               : info.isDir()             ? "it is a folder"
                               : !info.isFile()           ? "it is not a regular file"
                                                          : "it cannot be read";
            warned = true;
            return;
        }
        // Read in pieces, so that a long line never has to be in memory whole.
        Line current;
        current.at = 0;
        ValueScan scan;
        char held = 0; // a long line's last byte, fed to `scan` once the next one comes
        bool holding = false;
        qint64 position = 0;
        bool atLineStart = true;
        const auto endLine = [&] {
            if (current.Long()) {
                current.crlf = holding && held == '\r';
                if (holding && !current.crlf) scan.Feed(held);
                current.openEscape = scan.OpenEscape();
                current.kind = scan.Kind();
            }
            lines.push_back(std::move(current));
            current = Line();
            current.at = position;
            scan = ValueScan();
            holding = false;
        };
        for (QByteArray chunk = file.read(64 * 1024); !chunk.isEmpty(); chunk = file.read(64 * 1024)) {
            for (qsizetype i = 0; i < chunk.size();) {
                const qsizetype newline = chunk.indexOf('\n', i);
                const qsizetype end = newline < 0 ? chunk.size() : newline;
                const QByteArrayView piece = QByteArrayView(chunk).sliced(i, end - i);
                position += end - i;
                if (current.Long()) {
                    current.size += piece.size();
                    for (char c : piece) {
                        if (holding) scan.Feed(held);
                        held = c;
                        holding = true;
                    }
                } else {
                    current.text += piece;
                    if (current.text.size() > kLongLine) MakeLong(current, &scan, &held, &holding);
                }
                atLineStart = false;
                if (newline < 0) break;
                ++position;
                endLine();
                atLineStart = true;
                i = newline + 1;
            }
        }
        if (position == 0) return;
        endsWithNewline = atLineStart;
        if (!atLineStart) endLine();
        Index();
    }

    // Whether a line may leave memory: a key's line, not a section's.
    static bool MayBeLong(const QByteArray& text) {
        return text.indexOf('=') > 0 && !ContentOf(text).trimmed().startsWith('[');
    }

    // Keeps only the head of a line that is on disk as it is. While reading, `scan` follows
    // the rest of the value as it comes; otherwise the value is looked at here.
    static void MakeLong(Line& line, ValueScan* reading = nullptr, char* held = nullptr,
                         bool* holding = nullptr) {
        if (!MayBeLong(line.text) || line.at < 0) return;
        const qsizetype head = line.text.indexOf('=') + 1;
        line.size = line.text.size();
        if (reading) {
            // The bytes so far; the last is held back, as it may be a CRLF line's '\r'.
            const QByteArrayView value = QByteArrayView(line.text).sliced(head);
            for (qsizetype i = 0; i + 1 < value.size(); ++i)
                reading->Feed(value[i]);
            *holding = !value.isEmpty();
            if (*holding) *held = value.back();
        } else {
            line.crlf = line.text.endsWith('\r');
            ValueScan scan;
            for (char c :
                 QByteArrayView(line.text).sliced(head, line.text.size() - head - (line.crlf ? 1 : 0)))
                scan.Feed(c);
            line.openEscape = scan.OpenEscape();
            line.kind = scan.Kind();
        }
        line.text.truncate(head);
        line.text.squeeze();
    }

    // A line without the carriage return of a CRLF file and without a UTF-8 byte-order mark.
    static QByteArrayView ContentOf(const QByteArray& line) {
        QByteArrayView v(line);
        if (v.endsWith('\r')) v.chop(1);
        if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
        return v;
    }

    static std::optional<QByteArrayView> SectionOf(QByteArrayView content) {
        const QByteArrayView t = content.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) return t.sliced(1, t.size() - 2).trimmed();
        return std::nullopt;
    }

    // The first line of each key in its section (a section may appear more than once), and
    // where a new key of each section goes: after its last line that is not blank.
    void Index() {
        keys.clear();
        ++indexNumber;
        sectionEnd.clear();
        QByteArray section;
        bool inSection = false;
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            const QByteArrayView line = ContentOf(lines[std::size_t(i)].text);
            if (auto s = SectionOf(line)) {
                section = Folded(*s);
                inSection = true;
                sectionEnd[section] = i + 1;
                continue;
            }
            if (!inSection) continue;
            if (!line.trimmed().isEmpty()) sectionEnd[section] = i + 1;
            const qsizetype eq = line.indexOf('=');
            if (eq <= 0) continue;
            keys.try_emplace(KeyOf(section, line.first(eq).trimmed()), Entry{i, std::nullopt, std::nullopt});
        }
    }

    Entry* Find(std::string_view key) {
        Load();
        const auto it = keys.find(key);
        return it == keys.end() ? nullptr : &it->second;
    }

    // The value of a line in memory, its stored bytes unescaped and decoded.
    static QString ValueOf(const Line& l) {
        QByteArrayView line(l.text);
        if (line.endsWith('\r')) line.chop(1);
        return Decode(Unescape(line.sliced(line.indexOf('=') + 1).toByteArray()));
    }

    // The value of a long line, read from the file; nothing when the file is not the one read.
    std::optional<QString> LongValueOf(const Line& l) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !SameFile(file.handle())) return std::nullopt;
        const qint64 from = l.at + l.text.size();
        const qint64 length = l.size - l.text.size() - (l.crlf ? 1 : 0);
        if (!file.seek(from)) return std::nullopt;
        QByteArray raw = file.read(length);
        if (raw.size() != length) return std::nullopt;
        raw += l.pending;
        return Decode(Unescape(raw));
    }

    // Whether an open file is the one `lines` were read from or saved to.
    bool SameFile(int fd) const {
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
        const bool link = stamp.targetInode != 0;
        const timespec& modified = link ? stamp.targetModified : stamp.modified;
        return st.st_ino == (link ? stamp.targetInode : stamp.inode) &&
               st.st_size == (link ? stamp.targetSize : stamp.size) && st.st_mtim.tv_sec == modified.tv_sec &&
               st.st_mtim.tv_nsec == modified.tv_nsec;
    }

    std::optional<QString> Get(std::string_view key) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Entry* e = Find(key);
            if (!e) return std::nullopt;
            if (e->value) return e->value;
            const Line& l = lines[std::size_t(e->line)];
            if (!l.Long()) {
                e->value = ValueOf(l);
                return e->value;
            }
            if (auto v = LongValueOf(l)) return v;
            Reread(); // the file changed under us: read it again, and look again
        }
        if (!warnedUnreadable)
            qWarning("Cannot read a value of the settings file %s again; using its default.",
                     qPrintable(path));
        warnedUnreadable = true;
        return std::nullopt;
    }

    std::optional<int> GetInt(std::string_view key) {
        if (Entry* e = Find(key); e && e->number) return e->number;
        const auto v = Get(key);
        if (!v) return std::nullopt;
        bool ok = false;
        int n = v->trimmed().toInt(&ok);
        // A value that is not a number reads as its leading digits, as a number typed by hand would.
        if (!ok) n = C(*v).ToInt();
        if (Entry* e = Find(key); e && e->value) e->number = n;
        return n;
    }

    // Changes the key's line in memory, or adds it.
    void Apply(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& value) {
        const QByteArray escaped = Escape(value.toUtf8());
        if (auto it = keys.find(KeyOf(sectionBytes, keyBytes)); it != keys.end()) {
            // The key keeps its spelling and the line its CRLF ending, if it had one.
            Line& line = lines[std::size_t(it->second.line)];
            const bool crlf = line.Crlf();
            line.text = line.text.left(line.text.indexOf('=') + 1) + escaped + (crlf ? "\r" : "");
            line.at = -1;
            line.size = -1;
            line.pending.clear();
            it->second.value = value;
            it->second.number.reset();
            return;
        }
        Line added;
        if (auto end = sectionEnd.constFind(Folded(sectionBytes)); end != sectionEnd.constEnd()) {
            const qsizetype insertAt = *end;
            const bool crlf = lines[std::size_t(insertAt - 1)].Crlf();
            added.text = keyBytes + "=" + escaped + (crlf ? "\r" : "");
            lines.insert(lines.begin() + insertAt, std::move(added));
            if (insertAt == qsizetype(lines.size()) - 1) endsWithNewline = true;
        } else {
            if (!lines.empty() && !ContentOf(lines.back().text).trimmed().isEmpty()) lines.emplace_back();
            added.text = "[" + sectionBytes + "]";
            lines.push_back(added);
            added.text = keyBytes + "=" + escaped;
            lines.push_back(std::move(added));
            endsWithNewline = true;
        }
        Index();
    }

    // Whether escaped bytes put after a line's value read back as its value and `suffix` joined:
    // not after a lone backslash, nor after a character cut short, and only plain ASCII after
    // a value in windows-1251.
    static bool Joins(const Line& l, const QByteArray& suffix) {
        bool openEscape = l.openEscape;
        ValueScan::Text kind = l.kind;
        if (!l.Long()) {
            ValueScan scan;
            QByteArrayView value(l.text);
            if (value.endsWith('\r')) value.chop(1);
            for (char c : value.sliced(value.indexOf('=') + 1))
                scan.Feed(c);
            openEscape = scan.OpenEscape();
            kind = scan.Kind();
        }
        if (openEscape) return false;
        return kind == ValueScan::Text::Utf8 || (kind == ValueScan::Text::Other && IsAscii(suffix));
    }

    // Puts `suffix` after the key's value in memory.
    void AppendInMemory(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& suffix) {
        const std::string key = KeyOf(sectionBytes, keyBytes);
        const auto it = keys.find(key);
        const QByteArray bytes = suffix.toUtf8();
        if (it == keys.end() || !Joins(lines[std::size_t(it->second.line)], bytes)) {
            // The whole value is written again, in UTF-8.
            Apply(sectionBytes, keyBytes, Get(key).value_or(QString()) + suffix);
            return;
        }
        Line& line = lines[std::size_t(it->second.line)];
        const QByteArray escaped = Escape(bytes);
        if (line.Long()) {
            line.pending += escaped;
        } else {
            line.text.insert(line.text.size() - (line.Crlf() ? 1 : 0), escaped);
            line.at = -1;
        }
        if (it->second.value) *it->second.value += suffix;
        it->second.number.reset();
    }

    // Writes `suffix` after the value on disk, in place, when the key's line is the file's last
    // and the file is the one read: only the record's bytes are written.
    bool AppendInPlace(std::string_view key, const QString& suffix) {
        if (!writable || !unsaved.empty() || lines.empty()) return false;
        const auto it = keys.find(key);
        if (it == keys.end() || it->second.line != qsizetype(lines.size()) - 1) return false;
        Line& line = lines.back();
        const QByteArray bytes = suffix.toUtf8();
        if (line.at < 0 || !line.pending.isEmpty() || !Joins(line, bytes)) return false;
        if (KindAt(path) != Kind::Regular) return false;
        const int fd = ::open(encodedPath.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        const bool crlf = line.Crlf();
        const qint64 lineEnd = line.at + (line.Long() ? line.size : line.text.size());
        const qint64 fileSize = lineEnd + (endsWithNewline ? 1 : 0);
        struct stat st {};
        if (!SameFile(fd) || ::fstat(fd, &st) != 0 || st.st_size != fileSize) {
            ::close(fd);
            return false;
        }
        // The record goes where the line ends; the line's ending follows it as before.
        const QByteArray ending = QByteArray(crlf ? "\r" : "") + (endsWithNewline ? "\n" : "");
        const QByteArray escaped = Escape(bytes);
        const QByteArray written = escaped + ending;
        const qint64 from = lineEnd - (crlf ? 1 : 0);
        bool ok = true;
        for (qint64 done = 0; ok && done < written.size();) {
            const ssize_t n =
                ::pwrite(fd, written.constData() + done, std::size_t(written.size() - done), from + done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += n;
        }
        ok = ok && ::fdatasync(fd) == 0;
        if (!ok) {
            // Put the file back as it was; the whole file is then written again.
            if (::ftruncate(fd, from) == 0 &&
                ::pwrite(fd, ending.constData(), std::size_t(ending.size()), from) >= 0)
                ::fdatasync(fd);
            ::close(fd);
            return false;
        }
        ::close(fd);
        stamp = DiskStamp::Of(encodedPath);
        lookedAt = Now();
        if (line.Long()) {
            line.size += escaped.size();
        } else {
            line.text.insert(line.text.size() - (crlf ? 1 : 0), escaped);
            if (line.text.size() > kLongLine) MakeLong(line);
        }
        if (line.Long())
            it->second.value.reset();
        else if (it->second.value)
            *it->second.value += suffix;
        it->second.number.reset();
        return true;
    }

    bool Append(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& suffix) {
        if (suffix.isEmpty()) return true;
        Load(true);
        if (AppendInPlace(KeyOf(sectionBytes, keyBytes), suffix)) return true;
        Load(true); // a file found changed is read again first
        AppendInMemory(sectionBytes, keyBytes, suffix);
        if (Save()) {
            unsaved.clear();
            return true;
        }
        if (!unsaved.empty() && unsaved.back().append && unsaved.back().section == sectionBytes &&
            unsaved.back().key == keyBytes)
            unsaved.back().value += suffix;
        else
            unsaved.push_back({sectionBytes, keyBytes, suffix, true});
        return false;
    }

    bool Set(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& value) {
        Load(true);
        // A value read and written back unchanged keeps its bytes, whatever their encoding.
        const std::string key = KeyOf(sectionBytes, keyBytes);
        if (auto old = Get(key); old && *old == value) return true;
        Apply(sectionBytes, keyBytes, value);
        if (Save()) {
            unsaved.clear(); // on the disk now, with this write
            return true;
        }
        // A value written again replaces the one kept before, and what was appended to it.
        std::erase_if(unsaved, [&](const Unsaved& u) { return KeyOf(u.section, u.key) == key; });
        unsaved.push_back({sectionBytes, keyBytes, value});
        return false;
    }

    // Warns once per file, not once per write, and has the user told once.
    void NotSaved(const QString& why) {
        const QString text = "Settings cannot be saved to " + path + ": " + why;
        if (!warned) qWarning("%s", qPrintable(text));
        warned = true;
        if (told) return;
        told = true;
        notice = text;
    }

    // Shows the message of a lost write, once; after the write, so that the message box's
    // loop never runs inside one.
    void TellIfNotSaved() {
        if (notice.isEmpty()) return;
        const CString text = C(notice);
        notice.clear();
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }

    bool Save() {
        if (!writable) {
            NotSaved(unwritableReason);
            return false;
        }
        // Replacing the file renames a new one over it: only ever over a regular file, never
        // over a device, a folder or a link (nor, through a link, what it points to).
        switch (KindAt(path)) {
        case Kind::Regular:
        case Kind::Missing:
            break;
        case Kind::Link:
            NotSaved("it is a link");
            return false;
        case Kind::Other:
            NotSaved(QFileInfo(path).isDir() ? "it is a folder" : "it is not a regular file");
            return false;
        case Kind::Unknown:
            NotSaved("it cannot be examined");
            return false;
        }
        // Long lines are copied from the file being replaced, a piece at a time.
        QFile old(path);
        const bool copies = std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.Long(); });
        if (copies && (!old.open(QIODevice::ReadOnly) || !SameFile(old.handle()))) {
            NotSaved("it changed on disk while being saved");
            return false;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        std::vector<qint64> starts;
        starts.reserve(lines.size());
        qint64 position = 0;
        bool ok = file.open(QIODevice::WriteOnly);
        const auto put = [&](QByteArrayView bytes) {
            ok = ok && file.write(bytes.data(), bytes.size()) == bytes.size();
            position += bytes.size();
        };
        for (std::size_t i = 0; ok && i < lines.size(); ++i) {
            const Line& l = lines[i];
            starts.push_back(position);
            if (l.Long()) {
                ok = old.seek(l.at);
                for (qint64 left = l.size - (l.crlf ? 1 : 0); ok && left > 0;) {
                    const QByteArray piece = old.read(std::min<qint64>(left, 64 * 1024));
                    ok = !piece.isEmpty();
                    left -= piece.size();
                    put(piece);
                }
                put(l.pending);
                if (l.crlf) put("\r");
            } else {
                put(l.text);
            }
            if (i + 1 < lines.size() || endsWithNewline) put("\n");
        }
        if (!ok || !file.commit()) {
            NotSaved(file.error() != QFileDevice::NoError ? file.errorString() : old.errorString());
            return false;
        }
        stamp = DiskStamp::Of(encodedPath);
        lookedAt = Now();
        // Every line is on disk as it is now; long ones leave memory.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& l = lines[i];
            l.at = starts[i];
            if (l.Long()) {
                l.size += l.pending.size();
                l.pending.clear();
            } else if (l.text.size() > kLongLine) {
                MakeLong(l);
                for (auto& [key, entry] : keys)
                    if (entry.line == qsizetype(i)) entry.value.reset();
            }
        }
        return true;
    }
};

ProfileFile& Profile() {
    static ProfileFile profile;
    return profile;
}
} // namespace

namespace platform {
CString ProfilePath() {
    if (const char* p = std::getenv("TRUMVALE_PROFILE"); p && *p) return CString(p);
    QString base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = QString::fromLocal8Bit(x);
    else
        base = QDir::homePath() + "/.config";
    return C(base + "/trumvale/KR.ini");
}

namespace detail {
void SetProfileClock(ProfileClock clock) {
    Clock() = std::move(clock);
}
} // namespace detail

void ReloadProfile() {
    Profile().loaded = false;
}

int GetProfileInt(const CString& section, const CString& key, int defaultValue) {
    return Profile().GetInt(LookupKey(section, key).View()).value_or(defaultValue);
}

ProfileKey::ProfileKey(const CString& section, const CString& key)
    : m_folded(LookupKey(section, key).View()) {}

int GetProfileInt(const ProfileKey& key, int defaultValue) {
    ProfileFile& profile = Profile();
    profile.Load();
    if (key.m_index != profile.indexNumber) {
        // Entries stay where they are until the keys are indexed anew.
        const auto it = profile.keys.find(key.m_folded);
        key.m_entry = it == profile.keys.end() ? nullptr : &it->second;
        key.m_index = profile.indexNumber;
    }
    const auto* entry = static_cast<const ProfileFile::Entry*>(key.m_entry);
    if (!entry) return defaultValue;
    if (entry->number) return *entry->number;
    return profile.GetInt(key.m_folded).value_or(defaultValue);
}

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
    auto v = Profile().Get(LookupKey(section, key).View());
    return v ? FromQString(*v) : defaultValue;
}

bool WriteProfileInt(const CString& section, const CString& key, int value) {
    const bool saved = Profile().Set(Bytes(section), Bytes(key), QString::number(value));
    Profile().TellIfNotSaved();
    return saved;
}

bool WriteProfileString(const CString& section, const CString& key, const CString& value) {
    const bool saved = Profile().Set(Bytes(section), Bytes(key), Q(value));
    Profile().TellIfNotSaved();
    return saved;
}

bool AppendProfileString(const CString& section, const CString& key, const CString& suffix) {
    const bool saved = Profile().Append(Bytes(section), Bytes(key), Q(suffix));
    Profile().TellIfNotSaved();
    return saved;
}

bool HasProfileValue(const CString& section, const CString& key) {
    return Profile().Find(LookupKey(section, key).View()) != nullptr;
}
} // namespace platform
