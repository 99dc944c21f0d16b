// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of Windows, through the ANSI functions.

#include "platform/registry.h"

#include <windows.h>

namespace tintory {
namespace {

// Adapts the Registry interface to the Win32 ANSI calls. A RegistryKey holds the HKEY's pointer
// value, converted by reinterpret_cast both ways, so keys move between calls unchanged.
class WindowsRegistry : public Registry {
public:
    long openKey(RegistryKey root, const std::string& subKey, unsigned long options,
                 unsigned long access, RegistryKey* opened) override {
        HKEY key = nullptr;
        const LONG status = RegOpenKeyExA(reinterpret_cast<HKEY>(root), subKey.c_str(), options,
                                          static_cast<REGSAM>(access), &key);
        *opened = reinterpret_cast<RegistryKey>(key);
        // The Win32 status passes through as it is, so the constants in registry.h are compared
        // against real Win32 codes.
        return status;
    }
    long queryValue(RegistryKey key, const std::string& valueName, unsigned long* type, char* data,
                    unsigned long* size) override {
        DWORD valueType = 0;
        // The size is passed both ways. On kRegistryMoreData the API writes the size it needs,
        // which goes back in *size so the caller can retry with a larger buffer.
        DWORD valueSize = *size;
        const LONG status =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr, &valueType,
                             reinterpret_cast<LPBYTE>(data), &valueSize);
        *type = valueType;
        *size = valueSize;
        return status;
    }
    long closeKey(RegistryKey key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

} // namespace

// One instance for the whole program, made on the first call.
Registry& SystemRegistry() {
    static WindowsRegistry registry;
    return registry;
}

} // namespace tintory
