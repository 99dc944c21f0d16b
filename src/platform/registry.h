// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three registry calls that finding the System Information tool needs, in the shape of the
// Windows functions (8-bit strings, status codes, a caller's buffer). On Windows they are the
// real ones; elsewhere a small stand-in answers from the host.

#include <cstdint>
#include <string>

namespace tintory {

using RegistryKey = std::uintptr_t;

inline constexpr RegistryKey kHkeyLocalMachine = 0x80000002;
inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryNotFound = 2;   // no such key or value
inline constexpr long kRegistryMoreData = 234; // the value is longer than the buffer
inline constexpr unsigned long kRegSz = 1;
inline constexpr unsigned long kRegDword = 4;

class Registry {
public:
    virtual ~Registry() = default;
    virtual long openKey(RegistryKey root, const std::string& subKey, unsigned long options,
                         unsigned long access, RegistryKey* opened) = 0;
    // Fills at most *size bytes of data and sets *size to the bytes of the value.
    virtual long queryValue(RegistryKey key, const std::string& valueName, unsigned long* type,
                            char* data, unsigned long* size) = 0;
    virtual long closeKey(RegistryKey key) = 0;
};

// The registry of this system.
Registry& SystemRegistry();

} // namespace tintory
