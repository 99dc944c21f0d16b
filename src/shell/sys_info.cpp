// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sys_info.h"

#include <array>
#include <cstring>
#include <filesystem>

namespace tintory {
namespace {

// FindSysInfo reads both keys under kHkeyLocalMachine. The first key's value is taken as the
// tool's path; the second's is taken as its folder.
const std::string kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSysInfoValue = "PATH";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kLocationValue = "MSINFO";

// Hexadecimal digits without leading zeros, upper case.
std::string Hex(unsigned value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        // The do-while runs at least once, so 0 gives "0". 171 gives "B", then "AB".
        text.insert(text.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    return text;
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey key = 0;
    if (registry.openKey(KeyRoot, KeyName, 0, kKeyAccessMask, &key) != kRegistrySuccess) {
        KeyVal.clear();
        return false;
    }
    // Zero-filled, so any value shorter than the buffer is followed by a NUL.
    std::array<char, kValueBufferSize> buffer{}; // all NUL
    unsigned long size = kValueBufferSize;
    unsigned long type = 0;
    if (registry.queryValue(key, SubKeyRef, &type, buffer.data(), &size) != kRegistrySuccess) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }
    // No NUL anywhere means the value filled the whole buffer. The key is closed before throwing;
    // StartSysInfo catches the exception and falls back to an empty path.
    const void* nul = std::memchr(buffer.data(), '\0', buffer.size());
    if (nul == nullptr) {
        registry.closeKey(key);
        throw UnterminatedValue();
    }
    const std::string value(buffer.data(), static_cast<const char*>(nul) - buffer.data());

    if (type == kRegSz) {
        KeyVal = value;
    } else if (type == kRegDword) {
        // The bytes before the first NUL, last to first, as hexadecimal digits.
        std::string digits;
        // Bytes are read last to first: {0xAB, 0x01} gives "1" then "AB", so the digits are "1AB".
        for (auto it = value.rbegin(); it != value.rend(); ++it) {
            digits += Hex(static_cast<unsigned char>(*it));
        }
        KeyVal = "&h" + KeyVal + digits;
    }
    // The key is closed on each return after a successful open.
    registry.closeKey(key);
    return true;
}

std::string FindSysInfo(Registry& registry, bool (*fileExists)(const std::string& path)) {
    std::string path;
    // A path from the first key is returned without the fileExists test.
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, kSysInfoValue, path)) {
        return path;
    }
    if (!GetKeyValue(registry, kHkeyLocalMachine, kLocationKey, kLocationValue, path)) {
        return {};
    }
    // The system's own separator: "\\" where the registry is real.
    constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
    // A folder "F" becomes "F\MSINFO32.EXE" on Windows. It is returned only if fileExists reports
    // an ordinary file; otherwise the result is empty.
    const std::string program = path + kSeparator + "MSINFO32.EXE";
    return fileExists(program) ? program : std::string();
}

} // namespace tintory
