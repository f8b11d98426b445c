#include "Snapshot.h"

#include "Internal.h"

namespace platform {
bool SaveWindowImage(CWnd* window, const CString& path) {
    if (!window) return false;
    window->UpdateWindow();
    const QImage& buffer = window->Impl()->buffer;
    return !buffer.isNull() && buffer.save(ToQ(path), "PNG");
}
} // namespace platform
