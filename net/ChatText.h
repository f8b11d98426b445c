// The character rules of what a player types online: the chat alphabet shared by the lobby
// and the chat window, the account-name alphabet, and the stamp put before chat lines.
#pragma once

#include "CString.h"

#include <ctime>

namespace chat_text {
// One of the 138 characters a chat line may hold.
bool CheckChar(char16_t c);
// Every character passes CheckChar (the empty text passes).
bool CheckString(const CString& text);
// a-z, A-Z, 0-9, "_" and "-": user names and passwords.
bool CheckNameChar(char16_t c);
bool CheckName(const CString& text);
// "<day.month.year hour:minute:second>" without leading zeros.
CString Timestamp(const std::tm& when);
CString Timestamp();
} // namespace chat_text
