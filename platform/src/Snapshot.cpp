#include "Snapshot.h"

#include "Internal.h"

#include <QPixmap>

namespace platform {
bool SaveWindowImage(CWnd* window, const CString& path) {
    if (!window) return false;
    window->UpdateWindow();
    const QImage& buffer = window->Impl()->buffer;
    if (!buffer.isNull()) return buffer.save(ToQ(path), "PNG");
    // Windows without a back buffer (dialogs) are taken as they look on screen.
    QWidget* widget = window->Impl()->widget.data();
    return widget && widget->grab().save(ToQ(path), "PNG");
}
} // namespace platform
