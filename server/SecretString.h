#pragma once

#include <sodium.h>

#include <string>
#include <string_view>

// A password held only as long as needed; its bytes are wiped when it goes away.
class SecretString {
  public:
    SecretString() = default;
    explicit SecretString(std::string_view s) : value_(s) {}
    SecretString(const SecretString&) = delete;
    SecretString& operator=(const SecretString&) = delete;
    SecretString(SecretString&& other) noexcept : value_(std::move(other.value_)) { other.wipe(); }
    ~SecretString() { wipe(); }

    std::string_view view() const { return value_; }
    void wipe() {
        if (!value_.empty()) sodium_memzero(value_.data(), value_.size());
        value_.clear();
    }

  private:
    std::string value_;
};
