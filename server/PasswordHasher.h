#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// argon2id password hashes in libsodium's self-describing string form.
class PasswordHasher {
  public:
    PasswordHasher(std::uint64_t opsLimit, std::uint64_t memLimitBytes)
        : ops_(opsLimit), mem_(memLimitBytes) {}

    // sodium_init(); false when the library cannot be used.
    static bool initialise();

    std::optional<std::string> hash(std::string_view password) const;
    static bool verify(const std::string& stored, std::string_view password);
    // True when this hasher's cost is higher than the stored hash's: at least as high in time and
    // memory, and higher in one. A stored hash is never re-hashed to a lower cost.
    bool needsRehash(const std::string& stored) const;

  private:
    std::uint64_t ops_;
    std::uint64_t mem_;
};
