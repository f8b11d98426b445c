#include "Trace.h"

#include <QLoggingCategory>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcTrace, "trumvale.trace", QtDebugMsg)
} // namespace

namespace platform {
bool TraceEnabled() {
    static const bool enabled = [] {
        const char* v = std::getenv("TRUMVALE_DEBUG");
        return v && std::strcmp(v, "1") == 0;
    }();
    return enabled;
}

void Trace(const char* format, ...) {
    if (!TraceEnabled()) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buffer(std::size_t(n > 0 ? n : 0) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    qCDebug(lcTrace).noquote() << buffer.data();
}
} // namespace platform
