/*
 * Hashes passwords with argon2id through libsodium, verifies them, and checks a stored hash's cost
 * against the cost given at construction.
 */
#include "PasswordHasher.h"

#include <sodium.h>

#include <array>
#include <cstdio>

bool PasswordHasher::initialise() {
    return sodium_init() >= 0;
}

std::optional<std::string> PasswordHasher::hash(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(), ops_, static_cast<size_t>(mem_),
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // libsodium leaves the output NUL-terminated inside the array.
    return std::string(out.data());
}

bool PasswordHasher::verify(const std::string& stored, std::string_view password) {
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHasher::needsRehash(const std::string& stored) const {
    // The stored form is "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>".
    unsigned long long memKiB = 0, ops = 0;
    // A stored string that does not parse, such as one from another algorithm, is never re-hashed.
    if (std::sscanf(stored.c_str(), "$argon2id$v=%*u$m=%llu,t=%llu,p=%*u$", &memKiB, &ops) != 2) return false;
    const std::uint64_t wantKiB = mem_ / 1024;
    // For example, with ops 3 and 64 MiB (65536 KiB), a stored hash with m=65536,t=2 needs a
    // re-hash. One with m=32768,t=4 does not, because its time cost is higher.
    return ops <= ops_ && memKiB <= wantKiB && (ops < ops_ || memKiB < wantKiB);
}
