#pragma once

#include "CString.h"

namespace platform {
// The computer's host name, read whole and cut to at most maxChars characters;
// empty when it cannot be read.
CString HostName(int maxChars);
} // namespace platform
