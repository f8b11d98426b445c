#include "Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {
QString Q(const CString& s) { return QString::fromStdString(s.ToUtf8()); }
CString C(const QString& s) { return CString(s.toStdString()); }

// Values are written on one line: backslash, newline and carriage return are escaped.
QString Escape(const QString& v) {
    QString out;
    for (QChar c : v) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

QString Unescape(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            QChar n = v[++i];
            out += n == 'n' ? QChar('\n') : n == 'r' ? QChar('\r') : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// What lies at a path, the link itself rather than what it points to.
enum class Kind { Missing, Regular, Other, Unknown };

Kind KindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unknown;
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
}

// The file is kept as its lines, so that a write changes one line and keeps every other
// line, even those it does not understand.
struct ProfileFile {
    QString path;
    QStringList lines;
    bool loaded = false;
    bool writable = true;
    bool warned = false;

    void Load() {
        if (loaded) return;
        loaded = true;
        path = Q(platform::ProfilePath());
        lines.clear();
        writable = true;
        warned = false;
        // Only a regular file is read (a link to one included); a device, a pipe or a folder
        // reads as empty and is never opened, so that nothing can block or be consumed.
        const QFileInfo info(path);
        if (!info.exists()) return;
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning("Cannot read the settings file %s; using the defaults.", qPrintable(path));
            writable = false;
            warned = true;
            return;
        }
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) lines << in.readLine();
    }

    static std::optional<QString> SectionOf(const QString& line) {
        QString t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) return t.mid(1, t.size() - 2).trimmed();
        return std::nullopt;
    }

    // Index of the key's line, or -1; `insertAt` receives where a new key of the section goes
    // (-1 when the section does not exist).
    qsizetype Find(const QString& section, const QString& key, qsizetype* insertAt = nullptr) const {
        bool inSection = false;
        qsizetype lastOfSection = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (auto s = SectionOf(lines[i])) {
                inSection = s->compare(section, Qt::CaseInsensitive) == 0;
                if (inSection) lastOfSection = i;
                continue;
            }
            if (!inSection) continue;
            if (!lines[i].trimmed().isEmpty()) lastOfSection = i;
            qsizetype eq = lines[i].indexOf('=');
            if (eq > 0 && lines[i].left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
        }
        if (insertAt) *insertAt = lastOfSection < 0 ? -1 : lastOfSection + 1;
        return -1;
    }

    std::optional<QString> Get(const QString& section, const QString& key) {
        Load();
        qsizetype i = Find(section, key);
        if (i < 0) return std::nullopt;
        return Unescape(lines[i].mid(lines[i].indexOf('=') + 1));
    }

    bool Set(const QString& section, const QString& key, const QString& value) {
        Load();
        QString line = key + "=" + Escape(value);
        qsizetype insertAt = -1;
        qsizetype i = Find(section, key, &insertAt);
        if (i >= 0) lines[i] = line;
        else if (insertAt >= 0) lines.insert(insertAt, line);
        else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
            lines << "[" + section + "]" << line;
        }
        return Save();
    }

    // Warns once per file, not once per write.
    void WarnNotSaved(const char* why) {
        if (warned) return;
        warned = true;
        qWarning("Settings are not saved: %s %s.", qPrintable(path), why);
    }

    bool Save() {
        if (!writable) return false;
        // Replacing the file renames a new one over it: only ever over a regular file, never
        // over a device, a folder or a link (nor, through a link, what it points to).
        switch (KindAt(path)) {
        case Kind::Regular:
        case Kind::Missing:
            break;
        case Kind::Other:
            WarnNotSaved("is not a regular file");
            return false;
        case Kind::Unknown:
            WarnNotSaved("cannot be examined");
            return false;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            WarnNotSaved("cannot be written");
            return false;
        }
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const QString& l : lines) out << l << '\n';
        out.flush();
        return file.commit();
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
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) base = QString::fromLocal8Bit(x);
    else base = QDir::homePath() + "/.config";
    return C(base + "/trumvale/KR.ini");
}

void ReloadProfile() { Profile().loaded = false; }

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
    return Profile().Set(Q(section), Q(key), QString::number(value));
}

bool WriteProfileString(const CString& section, const CString& key, const CString& value) {
    return Profile().Set(Q(section), Q(key), Q(value));
}

bool HasProfileValue(const CString& section, const CString& key) {
    return Profile().Get(Q(section), Q(key)).has_value();
}
} // namespace platform
