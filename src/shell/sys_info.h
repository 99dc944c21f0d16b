// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding and starting the System Information tool of the operating system, as the About box's
// button does: the tool's path from the registry, else its folder, else a message. Standard C++
// only, with the registry and the file test handed in, so that it builds for Windows without Qt.

#include "platform/registry.h"

#include <stdexcept>
#include <string>

namespace tintory {

class Desktop;

// A registry value that filled the whole buffer without a terminating NUL.
class UnterminatedValue : public std::runtime_error {
public:
    UnterminatedValue() : std::runtime_error("registry value without a terminating NUL") {}
};

inline constexpr unsigned long kKeyAccessMask = 0x2003F;
inline constexpr unsigned long kValueBufferSize = 1024;

// Reads one value into KeyVal: true when it was read. Strings are taken as they are; a 32-bit
// number becomes "&h" and hexadecimal digits; any other type leaves KeyVal alone but still gives
// true. Every key opened is closed again, also when UnterminatedValue is thrown.
bool GetKeyValue(Registry& registry, RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// The path of the tool, or empty when the registry names none that can be used.
// fileExists answers whether a path is an ordinary file.
std::string FindSysInfo(Registry& registry, bool (*fileExists)(const std::string& path));

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

} // namespace tintory
