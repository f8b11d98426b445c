/*
 * Sends printf-style trace lines to the trumvale.trace logging category, but only when
 * TRUMVALE_DEBUG is exactly "1".
 */
#include "Trace.h"

#include "FormatText.h"

#include <QLoggingCategory>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcTrace, "trumvale.trace", QtDebugMsg)
} // namespace

namespace platform {
bool TraceEnabled() {
    // Read once, so later changes to the variable have no effect; values such as "true" or "01"
    // leave tracing off.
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
    const std::string text = FormatText(format, args);
    va_end(args);
    qCDebug(lcTrace).noquote() << text.c_str();
}
} // namespace platform
