// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the registry on systems without one. It knows the one value the About box
// looks for first, the path of the System Information tool, and answers it with the first
// system information program of this desktop that is on the PATH. Every other key is absent.

#include "platform/registry.h"

#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tintory {
namespace {

constexpr RegistryKey kSysInfoKey = 0x5157;
const std::string kSysInfoKeyName = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSysInfoValueName = "PATH";

// Programs that show what a Linux machine is made of, best first.
constexpr const char* kSysInfoPrograms[] = {"hardinfo", "kinfocenter", "gnome-system-monitor",
                                            "mate-system-monitor", "xfce4-taskmanager"};

std::string FindSysInfoProgram() {
    for (const char* program : kSysInfoPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty()) {
            return path.toStdString();
        }
    }
    return {};
}

bool SameKeyName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

class StandInRegistry : public Registry {
public:
    long openKey(RegistryKey root, const std::string& subKey, unsigned long, unsigned long,
                 RegistryKey* opened) override {
        *opened = 0;
        if (root != kHkeyLocalMachine || !SameKeyName(subKey, kSysInfoKeyName) ||
            FindSysInfoProgram().empty()) {
            return kRegistryNotFound;
        }
        *opened = kSysInfoKey;
        return kRegistrySuccess;
    }

    long queryValue(RegistryKey key, const std::string& valueName, unsigned long* type, char* data,
                    unsigned long* size) override {
        if (key != kSysInfoKey || !SameKeyName(valueName, kSysInfoValueName)) {
            return kRegistryNotFound;
        }
        const std::string path = FindSysInfoProgram();
        if (path.empty()) {
            return kRegistryNotFound;
        }
        const unsigned long needed = static_cast<unsigned long>(path.size() + 1);
        *type = kRegSz;
        if (needed > *size) {
            *size = needed;
            return kRegistryMoreData;
        }
        std::memcpy(data, path.c_str(), needed);
        *size = needed;
        return kRegistrySuccess;
    }

    long closeKey(RegistryKey) override { return kRegistrySuccess; }
};

} // namespace

Registry& SystemRegistry() {
    static StandInRegistry registry;
    return registry;
}

} // namespace tintory
