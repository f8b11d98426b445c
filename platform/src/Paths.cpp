/*
 * Locates the program's folders. A non-empty environment variable overrides the root, plug-in or
 * data folder; otherwise each folder is derived from the parent of the executable's folder.
 * DataPath turns a relative path with backslashes into a path under the data folder.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
CString C(const QString& s) {
    return CString(s.toStdString());
}

QString ExecutableDir() {
    char buffer[4096];
    // readlink writes no terminator, so one byte is reserved for it. If the call fails, the
    // working folder is used instead.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return QDir::currentPath();
    buffer[n] = 0;
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath();
}
} // namespace

namespace platform {
CString ProgramRoot() {
    if (const char* root = std::getenv("TRUMVALE_ROOT"); root && *root) return CString(root);
    // Computed once per process, while the environment variable is read at every call.
    static const QString root = QDir::cleanPath(ExecutableDir() + "/..");
    return C(root);
}

CString PluginDir() {
    if (const char* dir = std::getenv("TRUMVALE_PLUGIN_DIR"); dir && *dir) return CString(dir);
    return ProgramRoot() + "/lib/trumvale";
}

CString DataDir() {
    if (const char* dir = std::getenv("TRUMVALE_DATA_DIR"); dir && *dir) return CString(dir);
    return ProgramRoot() + "/share/trumvale";
}

CString DataPath(const CString& relative) {
    CString path = relative;
    path.Replace(u"\\", u"/");
    // For example, "cards\\a.bmp" becomes DataDir()/cards/a.bmp, while a path that starts with '/'
    // after conversion is returned as is.
    if (!path.IsEmpty() && path[0] == u'/') return path;
    return DataDir() + "/" + path;
}

bool FileReadable(const CString& path) {
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    return file.good();
}
} // namespace platform
