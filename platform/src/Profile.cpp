#include "Profile.h"

#include "Internal.h"
#include "MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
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
// by hand) reads as windows-1251.
QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? FromCp1251(bytes) : text;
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

// A line without the carriage return of a CRLF file and without a UTF-8 byte-order mark.
QByteArray Content(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    return line;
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

std::chrono::steady_clock::time_point Now() {
    return Clock() ? Clock()() : std::chrono::steady_clock::now();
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
QByteArray Folded(QByteArrayView bytes) {
    return bytes.toByteArray().toLower();
}

QByteArray KeyOf(QByteArrayView section, QByteArrayView key) {
    return Folded(section) + '\n' + Folded(key);
}

// The file is kept as its bytes, line by line: a write changes the one line of its key (or
// adds it), and every other byte stays as it was, whatever it holds. It is read once and kept
// with an index of its keys, and read again only when the file on disk has changed.
struct ProfileFile {
    QString path;
    QByteArray encodedPath;
    QList<QByteArray> lines; // each without its '\n'
    bool endsWithNewline = true;
    bool loaded = false;
    bool writable = true;
    QString unwritableReason; // why a file that was not read is not written either
    bool warned = false;
    // The user is told once, at the first write that is lost; the values stay in memory.
    bool told = false;
    QString notice;
    DiskStamp stamp;                                // of what `lines` were read from or last saved to
    std::chrono::steady_clock::time_point lookedAt; // when `stamp` was last compared
    static constexpr std::chrono::milliseconds kLookEvery{1};

    struct Entry {
        qsizetype line = -1;
        std::optional<QString> value; // decoded at the first read
    };
    QHash<QByteArray, Entry> keys;           // section and key, folded -> their first line
    QHash<QByteArray, qsizetype> sectionEnd; // folded section -> where a new key of it goes

    // Writes that did not reach the disk, kept for the run even when the file is read again.
    struct Unsaved {
        QByteArray section, key;
        QString value;
    };
    std::vector<Unsaved> unsaved;

    // Up to date with the disk: read at the first access, and again when the file changed.
    // Reads look at the disk at most once a millisecond, so that the many reads of a timer
    // tick cost a lookup each; a write always looks first.
    void Load(bool lookNow = false) {
        const auto now = Now();
        if (!loaded) {
            loaded = true;
            path = Q(platform::ProfilePath());
            encodedPath = QFile::encodeName(path);
            warned = false;
            told = false;
            notice.clear();
            unsaved.clear();
        } else {
            if (!lookNow && now - lookedAt < kLookEvery) return;
            lookedAt = now;
            if (DiskStamp::Of(encodedPath) == stamp) return;
        }
        lookedAt = now;
        Read();
        for (const Unsaved& u : unsaved)
            Apply(u.section, u.key, u.value);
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
        const QByteArray content = file.readAll();
        if (content.isEmpty()) return;
        lines = content.split('\n');
        endsWithNewline = content.endsWith('\n');
        if (endsWithNewline) lines.removeLast();
        Index();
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
        sectionEnd.clear();
        QByteArray section;
        bool inSection = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArrayView line = ContentOf(lines[i]);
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
            const QByteArray key = section + '\n' + Folded(line.first(eq).trimmed());
            if (!keys.contains(key)) keys.insert(key, Entry{i, std::nullopt});
        }
    }

    Entry* Find(const QByteArray& section, const QByteArray& key) {
        Load();
        const auto it = keys.find(KeyOf(section, key));
        return it == keys.end() ? nullptr : &it.value();
    }

    // The value of a line, its stored bytes unescaped and decoded.
    QString ValueAt(qsizetype i) const {
        QByteArrayView line(lines[i]);
        if (line.endsWith('\r')) line.chop(1);
        return Decode(Unescape(line.sliced(line.indexOf('=') + 1).toByteArray()));
    }

    std::optional<QString> Get(const QByteArray& section, const QByteArray& key) {
        Entry* e = Find(section, key);
        if (!e) return std::nullopt;
        if (!e->value) e->value = ValueAt(e->line);
        return e->value;
    }

    // Changes the key's line in memory, or adds it.
    void Apply(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& value) {
        const QByteArray escaped = Escape(value.toUtf8());
        if (auto it = keys.find(KeyOf(sectionBytes, keyBytes)); it != keys.end()) {
            // The key keeps its spelling and the line its CRLF ending, if it had one.
            QByteArray& line = lines[it->line];
            const bool crlf = line.endsWith('\r');
            line = line.left(line.indexOf('=') + 1) + escaped + (crlf ? "\r" : "");
            it->value = value;
            return;
        }
        if (auto end = sectionEnd.constFind(Folded(sectionBytes)); end != sectionEnd.constEnd()) {
            const qsizetype insertAt = *end;
            const bool crlf = lines[insertAt - 1].endsWith('\r');
            lines.insert(insertAt, keyBytes + "=" + escaped + (crlf ? "\r" : ""));
            if (insertAt == lines.size() - 1) endsWithNewline = true;
        } else {
            if (!lines.isEmpty() && !Content(lines.last()).trimmed().isEmpty()) lines << QByteArray();
            lines << "[" + sectionBytes + "]" << keyBytes + "=" + escaped;
            endsWithNewline = true;
        }
        Index();
    }

    bool Set(const QByteArray& sectionBytes, const QByteArray& keyBytes, const QString& value) {
        Load(true);
        // A value read and written back unchanged keeps its bytes, whatever their encoding.
        if (auto old = Get(sectionBytes, keyBytes); old && *old == value) return true;
        Apply(sectionBytes, keyBytes, value);
        if (Save()) {
            unsaved.clear(); // on the disk now, with this write
            return true;
        }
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
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        QByteArray content = lines.join('\n');
        if (endsWithNewline && !lines.isEmpty()) content += '\n';
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
            NotSaved(file.errorString());
            return false;
        }
        stamp = DiskStamp::Of(encodedPath);
        lookedAt = Now();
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
    auto v = Profile().Get(Bytes(section), Bytes(key));
    if (!v) return defaultValue;
    bool ok = false;
    int n = v->trimmed().toInt(&ok);
    if (ok) return n;
    // A value that is not a number reads as its leading digits, as a number typed by hand would.
    return C(*v).ToInt();
}

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
    auto v = Profile().Get(Bytes(section), Bytes(key));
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

bool HasProfileValue(const CString& section, const CString& key) {
    return Profile().Get(Bytes(section), Bytes(key)).has_value();
}
} // namespace platform
