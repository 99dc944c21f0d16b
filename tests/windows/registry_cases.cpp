// SPDX-License-Identifier: GPL-3.0-or-later
// The System Info lookup against the real registry functions of Windows. Each case writes the
// keys it needs with the system's own "reg" command, then looks the tool up as the About box
// does, through a registry that forwards every call to the real one and watches which keys are
// left open.

#include "checks.h"

#include "platform/registry.h"
#include "shell/sys_info.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tintory::windows_test {
namespace {

// Runs FindSysInfo and GetKeyValue against real HKLM keys that each case first rewrites with the
// "reg" command, then checks what comes back and how many values were read. WatchedRegistry passes
// every open, query and close on to SystemRegistry(). Along the way it records the access masks
// asked for, the value names queried and the handles still open. CheckAllClosed then fails a case
// that leaves a key open, closes a handle it never opened, or asks for any mask but 0x2003F. Every
// case begins with RemoveBothKeys, but the temp folders from ToolFolder stay in place between
// cases.
const std::string kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The real registry, with a record of what was asked of it.
class WatchedRegistry : public Registry {
public:
    long openKey(RegistryKey root, const std::string& subKey, unsigned long options,
                 unsigned long access, RegistryKey* opened) override {
        // The mask is logged before the real call, so an open that fails is still held to the
        // 0x2003F check.
        accessMasks.push_back(access);
        const long status = real_.openKey(root, subKey, options, access, opened);
        if (status == kRegistrySuccess) {
            // Only a successful open yields a handle to track; after a failure *opened is not
            // read.
            openKeys.insert(*opened);
        }
        return status;
    }
    long queryValue(RegistryKey key, const std::string& valueName, unsigned long* type, char* data,
                    unsigned long* size) override {
        // Every read attempt is counted, including reads of values that turn out missing; the
        // "values read" checks count these names.
        queried.push_back(valueName);
        return real_.queryValue(key, valueName, type, data, size);
    }
    long closeKey(RegistryKey key) override {
        // erase gives 0 for a handle never opened here or already closed, so a double close counts
        // as stray; the real close is still made.
        if (openKeys.erase(key) == 0) {
            ++strayCloses;
        }
        return real_.closeKey(key);
    }

    // Handles opened through this watcher and not yet closed; CheckAllClosed wants it empty.
    std::set<RegistryKey> openKeys;
    std::vector<unsigned long> accessMasks;
    std::vector<std::string> queried;
    int strayCloses = 0;

private:
    // Bound once per watcher to what SystemRegistry() returns, and every call is forwarded to it.
    Registry& real_ = SystemRegistry();
};

// Runs "reg" with the arguments; quiet, and a failure is the case's failure.
void Reg(const std::string& arguments) {
    // std::system returns reg's exit status here; any nonzero result, including a shell that could
    // not run the command, throws.
    const std::string command = "reg " + arguments + " >NUL 2>&1";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("set-up failed: reg " + arguments);
    }
}

void AddValue(const std::string& key, const std::string& value, const std::string& type,
              const std::string& data) {
    // With /f, reg overwrites an existing value without asking, so a case can rewrite PATH several
    // times, as the long-value and other-type loops do.
    Reg("add \"HKLM\\" + key + "\" /v " + value + " /t " + type + " /d \"" + data + "\" /f");
}

// Both keys gone, as on a system without the tool. (A fresh Wine prefix has an empty key of the
// first name, which the "first key without its value" case keeps.)
void RemoveBothKeys() {
    for (const std::string& key : {kSysInfoKey, kLocationKey}) {
        // The exit status is ignored; see the comment inside the loop.
        const std::string command = "reg delete \"HKLM\\" + key + "\" /f >NUL 2>&1";
        (void)std::system(command.c_str()); // a key that is not there is no failure
    }
}

// A folder of this test's own, holding MSINFO32.EXE or not.
std::string ToolFolder(bool withProgram) {
    // Two fixed folder names under the temp directory; only the "with" folder ever has a file
    // written into it here.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (withProgram ? "tintory-with" : "tintory-without");
    std::filesystem::create_directories(folder);
    if (withProgram) {
        // IsFile only asks whether a regular file exists, so these two bytes of content are never
        // looked at.
        std::ofstream(folder / "MSINFO32.EXE", std::ios::binary) << "MZ";
    }
    return folder.string();
}

bool IsFile(const std::string& path) {
    std::error_code error;
    // The error_code overload returns false for a missing path instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

void CheckAllClosed(Case& c, const WatchedRegistry& registry) {
    c.check(registry.openKeys.empty(), "every key opened is closed again");
    c.equal(registry.strayCloses, 0, "keys closed that were not opened");
    for (unsigned long mask : registry.accessMasks) {
        // Only the first wrong mask is reported, so the case fails once however many keys were
        // opened wrongly.
        if (mask != 0x2003F) {
            std::ostringstream text;
            text << "a key opened with the access mask 0x" << std::hex << std::uppercase << mask
                 << ", not 0x2003F";
            c.fail(text.str());
            break;
        }
    }
}

// FindSysInfo as the About box calls it; an UnterminatedValue is the message, as there.
std::string Lookup(Case& c, WatchedRegistry& registry) {
    std::string found;
    try {
        found = FindSysInfo(registry, &IsFile);
    } catch (const UnterminatedValue&) {
        found = "(unterminated)";
    }
    // These checks cover every call made on this registry, including GetKeyValue calls a case made
    // before the lookup.
    CheckAllClosed(c, registry);
    return found;
}

} // namespace

void RunRegistryCases(Runner& runner) {
    // The first key's PATH answers, so the lookup reads just that one value and never opens the
    // folder key's value.
    runner.run("the tool's path from its key; the folder is not read", [](Case& c) {
        RemoveBothKeys();
        const std::string path = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\"
                                 "msinfo32.exe";
        AddValue(kSysInfoKey, "PATH", "REG_SZ", path);
        AddValue(kLocationKey, "MSINFO", "REG_SZ", ToolFolder(true));
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), path, "tool found");
        c.equal(static_cast<long long>(registry.queried.size()), 1, "values read");
    });

    runner.run("the value names are found whatever their case", [](Case& c) {
        RemoveBothKeys();
        // The key and value are written as MSInfo and Path; Windows registry names ignore case, so
        // the MSINFO/PATH lookup still reaches them.
        Reg("add \"HKLM\\SOFTWARE\\Microsoft\\Shared Tools\\MSInfo\" /v Path /t REG_SZ /d "
            "\"C:\\tools\\msinfo32.exe\" /f");
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), "C:\\tools\\msinfo32.exe", "tool found");
    });

    // Opening the first key fails before any value is read, so the one read is the folder's
    // MSINFO, and the file name is joined on with a backslash.
    runner.run("first key missing: the shared tools folder with the file name appended",
               [](Case& c) {
                   RemoveBothKeys();
                   const std::string folder = ToolFolder(true);
                   AddValue(kLocationKey, "MSINFO", "REG_SZ", folder);
                   WatchedRegistry registry;
                   c.equal(Lookup(c, registry), folder + "\\MSINFO32.EXE", "tool found");
                   c.equal(static_cast<long long>(registry.queried.size()), 1, "values read");
               });

    // Two reads: first the missing PATH, then MSINFO from the location key.
    runner.run("first key without its value, as a fresh system has it: the folder", [](Case& c) {
        RemoveBothKeys();
        Reg("add \"HKLM\\" + kSysInfoKey + "\" /f");
        const std::string folder = ToolFolder(true);
        AddValue(kLocationKey, "MSINFO", "REG_SZ", folder);
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), folder + "\\MSINFO32.EXE", "tool found");
        c.equal(static_cast<long long>(registry.queried.size()), 2, "values read");
    });

    runner.run("the folder without the program: nothing", [](Case& c) {
        RemoveBothKeys();
        // The folder has no MSINFO32.EXE, so IsFile fails and the lookup gives an empty string.
        AddValue(kLocationKey, "MSINFO", "REG_SZ", ToolFolder(false));
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), "", "tool found");
    });

    runner.run("neither key present: nothing, and the value is emptied", [](Case& c) {
        RemoveBothKeys();
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), "", "tool found");
        c.equal(static_cast<long long>(registry.queried.size()), 0, "values read");
        // Starting non-empty shows GetKeyValue clears the value even when the key cannot be
        // opened.
        std::string value = "stale";
        c.check(!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value),
                "GetKeyValue gives false");
        c.equal(value, "", "value after a missing key");
        CheckAllClosed(c, registry);
    });

    runner.run("a value of 1023 characters fills the buffer with its NUL and is read", [](Case& c) {
        RemoveBothKeys();
        // "C:\" is 3 characters plus 1020 x's, 1023 in all; with its NUL that is exactly 1024
        // bytes.
        const std::string path = "C:\\" + std::string(1020, 'x');
        AddValue(kSysInfoKey, "PATH", "REG_SZ", path);
        WatchedRegistry registry;
        c.equal(Lookup(c, registry), path, "tool found");
    });

    runner.run("a value longer than the 1,024-byte buffer is not read", [](Case& c) {
        RemoveBothKeys();
        // 1024 characters need 1025 bytes with the NUL, one past the buffer; 2000 is far past it.
        for (std::size_t length : {std::size_t{1024}, std::size_t{2000}}) {
            AddValue(kSysInfoKey, "PATH", "REG_SZ", std::string(length, 'x'));
            WatchedRegistry registry;
            std::string value = "stale";
            c.check(!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value),
                    "GetKeyValue gives false for " + std::to_string(length) + " characters");
            c.equal(value, "", "value after a value too long");
            CheckAllClosed(c, registry);
        }
        // The lookup then tries the folder.
        const std::string folder = ToolFolder(true);
        AddValue(kLocationKey, "MSINFO", "REG_SZ", folder);
        WatchedRegistry registry;
        // With PATH unreadable, the lookup falls through to the folder key.
        c.equal(Lookup(c, registry), folder + "\\MSINFO32.EXE", "tool found");
    });

    runner.run("a value with no terminating NUL fails, its key closed", [](Case& c) {
        RemoveBothKeys();
        // 1024 bytes, none of them NUL: the buffer comes back full without a terminator. A
        // binary value, since "reg add" always stores a string with its NUL.
        AddValue(kSysInfoKey, "PATH", "REG_BINARY", std::string(2048, '7'));
        // The folder is set up so that the lookup could succeed; it must still fail on the
        // unterminated PATH.
        AddValue(kLocationKey, "MSINFO", "REG_SZ", ToolFolder(true));
        WatchedRegistry registry;
        bool thrown = false;
        std::string value;
        try {
            (void)GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value);
        } catch (const UnterminatedValue&) {
            thrown = true;
        }
        c.check(thrown, "GetKeyValue raises the failure");
        CheckAllClosed(c, registry);
        c.equal(Lookup(c, registry), "(unterminated)", "the lookup fails, the folder untried");
        // One read from the GetKeyValue call and one from the lookup; the folder's MSINFO was
        // never read.
        c.equal(static_cast<long long>(registry.queried.size()), 2, "values read");
    });

    runner.run("a 32-bit number: &h and its bytes last to first", [](Case& c) {
        RemoveBothKeys();
        // The data is read in bytes from last to first.
        AddValue(kSysInfoKey, "PATH", "REG_DWORD", "0x0000200A"); // bytes 0A 20 00 00
        WatchedRegistry registry;
        std::string value = "ab";
        c.check(GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value),
                "GetKeyValue gives true");
        // The "ab" already in value shows up after "&h", so the number is added into what value
        // held rather than replacing it.
        c.equal(value, "&hab20A", "value");
        CheckAllClosed(c, registry);
        // Starting from its own result, with nothing before it, the lookup gives "&h20A".
        c.equal(Lookup(c, registry), "&h20A", "tool found");
    });

    runner.run("a value of another type: true, the value left, the folder untried", [](Case& c) {
        RemoveBothKeys();
        AddValue(kLocationKey, "MSINFO", "REG_SZ", ToolFolder(true));
        // Neither type is read into value, yet GetKeyValue returns true. The lookup therefore
        // stops with "" and never reads the folder, giving one read per call, two in all.
        for (const char* type : {"REG_EXPAND_SZ", "REG_MULTI_SZ"}) {
            AddValue(kSysInfoKey, "PATH", type, "%SystemRoot%\\system32\\msinfo32.exe");
            WatchedRegistry registry;
            std::string value = "kept";
            c.check(GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value),
                    std::string("GetKeyValue gives true for ") + type);
            c.equal(value, "kept", std::string("value after ") + type);
            CheckAllClosed(c, registry);
            c.equal(Lookup(c, registry), "", std::string("tool found after ") + type);
            c.equal(static_cast<long long>(registry.queried.size()), 2, "values read");
        }
    });
}

} // namespace tintory::windows_test
