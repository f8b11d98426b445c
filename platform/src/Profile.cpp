#include "Profile.h"

#include "MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {
QString Q(const CString& s) {
    return QString::fromStdString(s.ToUtf8());
}
CString C(const QString& s) {
    return CString(s.toStdString());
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

// The file is kept as its bytes, line by line: a write changes the one line of its key (or
// adds it), and every other byte stays as it was, whatever it holds.
struct ProfileFile {
    QString path;
    QList<QByteArray> lines; // each without its '\n'
    bool endsWithNewline = true;
    bool loaded = false;
    bool writable = true;
    QString unwritableReason; // why a file that was not read is not written either
    bool warned = false;
    // The user is told once, at the first write that is lost; the values stay in memory.
    bool told = false;
    QString notice;

    void Load() {
        if (loaded) return;
        loaded = true;
        path = Q(platform::ProfilePath());
        lines.clear();
        endsWithNewline = true;
        writable = true;
        unwritableReason.clear();
        warned = false;
        told = false;
        notice.clear();
        // Only a regular file is read (a link to one included); a device, a pipe or a folder
        // reads as empty and is never opened, so that nothing can block or be consumed.
        const QFileInfo info(path);
        if (!info.exists()) return;
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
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
    }

    static std::optional<QByteArray> SectionOf(const QByteArray& line) {
        const QByteArray t = Content(line).trimmed();
        if (t.startsWith('[') && t.endsWith(']')) return t.mid(1, t.size() - 2).trimmed();
        return std::nullopt;
    }

    // Index of the key's line, or -1; `insertAt` receives where a new key of the section goes
    // (-1 when the section does not exist).
    qsizetype Find(const QByteArray& section, const QByteArray& key, qsizetype* insertAt = nullptr) const {
        bool inSection = false;
        qsizetype lastOfSection = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (auto s = SectionOf(lines[i])) {
                inSection = s->compare(section, Qt::CaseInsensitive) == 0;
                if (inSection) lastOfSection = i;
                continue;
            }
            if (!inSection) continue;
            const QByteArray line = Content(lines[i]);
            if (!line.trimmed().isEmpty()) lastOfSection = i;
            const qsizetype eq = line.indexOf('=');
            if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
        }
        if (insertAt) *insertAt = lastOfSection < 0 ? -1 : lastOfSection + 1;
        return -1;
    }

    // The stored bytes of a value, unescaped.
    std::optional<QByteArray> Raw(const QByteArray& section, const QByteArray& key) {
        Load();
        const qsizetype i = Find(section, key);
        if (i < 0) return std::nullopt;
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        return Unescape(line.mid(line.indexOf('=') + 1));
    }

    std::optional<QString> Get(const QString& section, const QString& key) {
        auto raw = Raw(section.toUtf8(), key.toUtf8());
        if (!raw) return std::nullopt;
        return Decode(*raw);
    }

    bool Set(const QString& section, const QString& key, const QString& value) {
        const QByteArray sectionBytes = section.toUtf8(), keyBytes = key.toUtf8();
        // A value read and written back unchanged keeps its bytes, whatever their encoding.
        if (auto raw = Raw(sectionBytes, keyBytes); raw && Decode(*raw) == value) return true;
        const QByteArray escaped = Escape(value.toUtf8());
        qsizetype insertAt = -1;
        const qsizetype i = Find(sectionBytes, keyBytes, &insertAt);
        if (i >= 0) {
            // The key keeps its spelling and the line its CRLF ending, if it had one.
            QByteArray& line = lines[i];
            const bool crlf = line.endsWith('\r');
            line = line.left(line.indexOf('=') + 1) + escaped + (crlf ? "\r" : "");
        } else if (insertAt >= 0) {
            const bool crlf = lines[insertAt - 1].endsWith('\r');
            lines.insert(insertAt, keyBytes + "=" + escaped + (crlf ? "\r" : ""));
            if (insertAt == lines.size() - 1) endsWithNewline = true;
        } else {
            if (!lines.isEmpty() && !Content(lines.last()).trimmed().isEmpty()) lines << QByteArray();
            lines << "[" + sectionBytes + "]" << keyBytes + "=" + escaped;
            endsWithNewline = true;
        }
        return Save();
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

void ReloadProfile() {
    Profile().loaded = false;
}

int GetProfileInt(const CString& section, const CString& key, int defaultValue) {
    auto v = Profile().Get(Q(section), Q(key));
    if (!v) return defaultValue;
    bool ok = false;
    int n = v->trimmed().toInt(&ok);
    if (ok) return n;
    // A value that is not a number reads as its leading digits, as a number typed by hand would.
    return C(*v).ToInt();
}

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
    auto v = Profile().Get(Q(section), Q(key));
    return v ? C(*v) : defaultValue;
}

bool WriteProfileInt(const CString& section, const CString& key, int value) {
    const bool saved = Profile().Set(Q(section), Q(key), QString::number(value));
    Profile().TellIfNotSaved();
    return saved;
}

bool WriteProfileString(const CString& section, const CString& key, const CString& value) {
    const bool saved = Profile().Set(Q(section), Q(key), Q(value));
    Profile().TellIfNotSaved();
    return saved;
}

bool HasProfileValue(const CString& section, const CString& key) {
    return Profile().Get(Q(section), Q(key)).has_value();
}
} // namespace platform
