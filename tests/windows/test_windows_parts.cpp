// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of Tintory below Qt, on Windows: the System Info lookup against the real registry,
// and the model's texts. Prints one line per case and closes with "N passed, M failed".

#include "checks.h"

int main() {
    using namespace tintory::windows_test;
    Runner runner;
    RunModelCases(runner); // first: the locale case must be the first to ask the locale
    RunRegistryCases(runner);
    std::cout << runner.passed() << " passed, " << runner.failed() << " failed" << std::endl;
    return runner.failed() == 0 ? 0 : 1;
}
