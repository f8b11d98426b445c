/*
 * Answers a ShellExecute-style "open" by passing the file or address to the registered shell
 * script, if any, or else to the desktop's default handler.
 */
#include "Shell.h"

#include "UiScript.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
// No program is associated with the address.
constexpr int kNoAssociation = 31;
} // namespace

int ShellExecute(CWnd*, const CString& verb, const CString& file, const CString&, const CString&, int) {
    if (verb.CompareNoCase(u"open") != 0 || file.IsEmpty()) return 2;
    if (const auto& script = platform::GetShellScript()) return script(file) ? 33 : kNoAssociation;
    QString text = QString::fromStdString(file.ToUtf8());
    // An absolute path becomes a file URL; anything else must parse strictly as a URL, or 2 is
    // returned.
    QUrl url = QFileInfo(text).isAbsolute() ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
    if (!url.isValid()) return 2;
    return QDesktopServices::openUrl(url) ? 33 : kNoAssociation;
}
