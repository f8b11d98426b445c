// The desktop keyring (Secret Service) for the one secret the program keeps: the online
// password. Nothing here ever writes a secret to a file of ours. With TRUMVALE_KEYRING=memory
// the secrets stay in the process, with TRUMVALE_KEYRING=none there is no keyring (tests).
#pragma once

#include "CString.h"

namespace platform {
enum class KeyringResult { Ok, NotFound, Unavailable };
KeyringResult StoreSecret(const CString& key, const CString& secret);
KeyringResult ReadSecret(const CString& key, CString& secret);
KeyringResult RemoveSecret(const CString& key);
} // namespace platform
