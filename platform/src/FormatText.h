// printf-style formatting for the platform's sources (CString::Format and the trace).
#pragma once

#include <cstdarg>
#include <string>

namespace platform {
// The text a printf format and its arguments give; the arguments are consumed.
std::string FormatText(const char* format, va_list args);
} // namespace platform
