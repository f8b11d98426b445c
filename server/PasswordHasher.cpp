#include "PasswordHasher.h"

#include <sodium.h>

#include <array>

bool PasswordHasher::initialise() {
    return sodium_init() >= 0;
}

std::optional<std::string> PasswordHasher::hash(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(), ops_, static_cast<size_t>(mem_),
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out.data());
}

bool PasswordHasher::verify(const std::string& stored, std::string_view password) {
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHasher::needsRehash(const std::string& stored) const {
    return crypto_pwhash_str_needs_rehash(stored.c_str(), ops_, static_cast<size_t>(mem_)) != 0;
}
