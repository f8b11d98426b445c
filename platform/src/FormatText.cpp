/*
 * Formats printf-style text into a std::string in two passes: measure the length, then write.
 */
#include "FormatText.h"

#include <cstdio>

namespace platform {
std::string FormatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // A copy is measured so that args is still unconsumed for the second pass.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string text(std::size_t(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(std::size_t(n));
    return text;
}
} // namespace platform
