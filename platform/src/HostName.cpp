#include "HostName.h"

#include <unistd.h>

#include <array>

namespace platform {
CString HostName(int maxChars) {
    std::array<char, 256> buffer{}; // host names are at most 255 bytes
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) return CString();
    buffer.back() = 0;
    return CString::FromUtf8(buffer.data()).Left(maxChars);
}
} // namespace platform
