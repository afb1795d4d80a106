/*
 * Opens registry keys for writing and changes their values through the ANSI calls. openKey trims
 * the path, opens or creates the key and hands the handle to a Win32RegistryKey, which owns it and
 * closes it when destroyed. A key that cannot be opened comes back as null, while a failed write
 * or delete on an open key throws RegistryError.
 */
#include "Win32Backends.h"

#include <windows.h>

namespace platform::win32 {

namespace {

// Leading and trailing backslashes only mark the path as starting at the root.
std::string keyPath(const std::string& path)
{
    const auto first = path.find_first_not_of('\\');
    if (first == std::string::npos)
        return {};
    return path.substr(first, path.find_last_not_of('\\') - first + 1);
}

class Win32RegistryKey : public RegistryKey {
public:
    explicit Win32RegistryKey(HKEY key) : key_(key) {}
    ~Win32RegistryKey() override { RegCloseKey(key_); }
    // A copy would close the same handle a second time.
    Win32RegistryKey(const Win32RegistryKey&) = delete;
    Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

    void writeString(const std::string& name, const std::string& data) override
    {
        // The stored string includes its terminating zero.
        write(name, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()), static_cast<DWORD>(data.size() + 1));
    }

    void writeInteger(const std::string& name, std::uint32_t data) override
    {
        const DWORD value = data;
        write(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

    void deleteValue(const std::string& name) override
    {
        // A value that is already absent counts as deleted.
        const LONG result = RegDeleteValueA(key_, name.c_str());
        if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
            throw RegistryError("Cannot delete the registry value \"" + name + "\"");
    }

private:
    void write(const std::string& name, DWORD type, const BYTE* data, DWORD size)
    {
        if (RegSetValueExA(key_, name.c_str(), 0, type, data, size) != ERROR_SUCCESS)
            throw RegistryError("Cannot write the registry value \"" + name + "\"");
    }

    HKEY key_;
};

} // namespace

std::unique_ptr<RegistryKey> Win32Registry::openKey(RegistryRoot root, const std::string& path, bool create)
{
    HKEY rootKey = root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const std::string subKey = keyPath(path);
    HKEY key = nullptr;
    // With create, an existing key is opened as it is. The handle has write access only, so values
    // cannot be read through it.
    const LONG result = create ? RegCreateKeyExA(rootKey, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_WRITE, nullptr, &key, nullptr)
                               : RegOpenKeyExA(rootKey, subKey.c_str(), 0, KEY_WRITE, &key);
    if (result != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32RegistryKey>(key);
}

} // namespace platform::win32
