// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the hostile page shapes of tests/support/hostile_pages.h that are small enough for a
// fuzzer's input into the folder given, one file each, as seeds of the page reader's fuzzer: the
// fuzzer then starts from the shapes that once took the reader seconds, and its per-input time
// and memory limits catch a change that makes them slow again.

#include "hostile_pages.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The fuzzer's inputs stay short, so that each run stays quick under the sanitizers.
    constexpr std::size_t kLongestSeed = 64 * 1024;
    int written = 0;
    for (const tintory::testing::HostilePage& page : tintory::testing::HostilePages()) {
        if (page.page.size() > kLongestSeed) {
            continue;
        }
        std::ofstream file(std::string(argv[1]) + "/hostile-" + std::to_string(written),
                           std::ios::binary);
        file << page.page;
        if (!file) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
            return 1;
        }
        ++written;
    }
    return 0;
}
