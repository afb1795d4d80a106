#pragma once
// The host's settings registry: keys under two roots holding named string and
// integer values.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

// Raised when a write inside an opened key fails.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    virtual void writeString(const std::string& name, const std::string& data) = 0;
    virtual void writeInteger(const std::string& name, std::uint32_t data) = 0;
    virtual void deleteValue(const std::string& name) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens the key; with `create` a missing key is made. Null when it cannot be had.
    // Key paths are written as on Windows, with "\" between the parts.
    virtual std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const std::string& path, bool create) = 0;
};

} // namespace platform
