// The single-byte Cyrillic code page (windows-1251) of the server protocol.
#pragma once

#include "CString.h"

#include <string>
#include <string_view>

namespace platform {
// Characters without a byte in the code page become "?".
std::string ToCp1251(const CString& text);
CString FromCp1251(std::string_view bytes);
// The character of one byte.
char16_t Cp1251Char(unsigned char byte);
} // namespace platform
