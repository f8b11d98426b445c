#include "Snapshot.h"

#include "Internal.h"

#include <QPixmap>

namespace platform {
bool SaveWindowImage(CWnd* window, const CString& path) {
    if (!window) return false;
    // Top-level windows (dialogs) are taken as they look, controls and all.
    QWidget* widget = window->Impl()->widget.data();
    if (widget && widget->isWindow()) return widget->grab().save(ToQ(path), "PNG");
    window->UpdateWindow();
    const QImage& buffer = window->Impl()->buffer;
    return !buffer.isNull() && buffer.save(ToQ(path), "PNG");
}
} // namespace platform
