// Debug trace: silent unless TRUMVALE_DEBUG=1.
#pragma once

namespace platform {
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool TraceEnabled();
} // namespace platform

#define TRACE(...) ::platform::Trace(__VA_ARGS__)
