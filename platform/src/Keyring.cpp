/*
 * Stores, reads and removes secrets by key, choosing on each call among three back ends by an
 * environment variable: no keyring at all (every call gives Unavailable), a map kept in this
 * process, or the network module's keyring. The variable is read again on every call, so changing
 * it switches the back end between calls. The in-memory map is one static shared by all three
 * functions and lasts for the process.
 */
#include "Keyring.h"

#include "NetworkModule.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace {
// True only when the variable is set and equals `name` exactly; when it is unset, calls fall
// through to the network keyring.
bool Mode(const char* name) {
    const char* mode = std::getenv("TRUMVALE_KEYRING");
    return mode && std::strcmp(mode, name) == 0;
}
bool InMemory() {
    return Mode("memory");
}
// No keyring at all, as on a desktop without a Secret Service (tests).
bool Absent() {
    return Mode("none");
}

std::map<std::u16string, std::u16string>& Memory() {
    static std::map<std::u16string, std::u16string> store;
    return store;
}
} // namespace

namespace platform {
KeyringResult StoreSecret(const CString& key, const CString& secret) {
    if (Absent()) return KeyringResult::Unavailable;
    if (InMemory()) {
        Memory()[key.Text()] = secret.Text();
        return KeyringResult::Ok;
    }
    // With no network module loaded, the result is Unavailable rather than an error of the
    // module's own.
    const net::Module* network = net::Network();
    return network ? network->StoreSecret(key, secret) : KeyringResult::Unavailable;
}

KeyringResult ReadSecret(const CString& key, CString& secret) {
    if (Absent()) return KeyringResult::Unavailable;
    if (InMemory()) {
        auto it = Memory().find(key.Text());
        if (it == Memory().end()) return KeyringResult::NotFound;
        secret = CString(it->second);
        return KeyringResult::Ok;
    }
    const net::Module* network = net::Network();
    return network ? network->ReadSecret(key, secret) : KeyringResult::Unavailable;
}

KeyringResult RemoveSecret(const CString& key) {
    if (Absent()) return KeyringResult::Unavailable;
    // For a map, erase returns how many entries it removed (0 or 1), so a missing key gives
    // NotFound.
    if (InMemory()) return Memory().erase(key.Text()) ? KeyringResult::Ok : KeyringResult::NotFound;
    const net::Module* network = net::Network();
    return network ? network->RemoveSecret(key) : KeyringResult::Unavailable;
}
} // namespace platform
