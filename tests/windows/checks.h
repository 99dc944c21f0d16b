// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small test runner for the Windows test program, standard C++ only: named cases, each with
// any number of checks; a case passes when all its checks hold and it throws nothing.

#include <functional>
#include <iostream>
#include <string>
#include <string_view>

namespace tintory::windows_test {

// Shows a text with its control characters spelled out, so that a CR LF difference is visible.
inline std::string Shown(std::string_view text) {
    // Only the first 200 bytes are spelled out. A longer text ends with its full size after the
    // closing quote, so a 350-byte text ends in "... (350 bytes)".
    constexpr std::size_t kShownLength = 200;
    std::string shown = "\"";
    for (char c : text.substr(0, kShownLength)) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Other control bytes are shown as \x followed by their decimal value, so a tab (byte
            // 9) shows as \x9.
            shown += "\\x" + std::to_string(static_cast<unsigned char>(c));
        } else {
            shown += c;
        }
    }
    shown +=
        text.size() > kShownLength ? "\"... (" + std::to_string(text.size()) + " bytes)" : "\"";
    return shown;
}

// Holds one case's name and its count of failed checks. A failed check prints its line at once,
// and the case has failed when the count is above zero.
class Case {
public:
    explicit Case(std::string_view name) : name_(name) {}

    void check(bool holds, std::string_view what) {
        if (!holds) {
            fail(std::string(what));
        }
    }
    void equal(std::string_view actual, std::string_view expected, std::string_view what) {
        if (actual != expected) {
            // at stops at the first byte that differs, or at the shorter length when one text
            // begins the other. So "abc" against "abd" gives 2, and "ab" against "abc" also gives
            // 2.
            std::size_t at = 0;
            while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
                ++at;
            }
            fail(std::string(what) + ": got " + Shown(actual) + ", expected " + Shown(expected) +
                 " (they differ from byte " + std::to_string(at) + ")");
        }
    }
    void equal(long long actual, long long expected, std::string_view what) {
        if (actual != expected) {
            fail(std::string(what) + ": got " + std::to_string(actual) + ", expected " +
                 std::to_string(expected));
        }
    }
    // Counts and prints the failure without stopping the case, so the checks after it still run
    // and report.
    void fail(const std::string& message) {
        ++failures_;
        std::cout << "  " << name_ << ": " << message << '\n';
    }
    int failures() const { return failures_; }

private:
    std::string name_;
    int failures_ = 0;
};

class Runner {
public:
    // Each run gets a fresh Case. A std::exception thrown by the body counts as one more failure,
    // while other thrown types reach the caller. The flush writes each verdict out before the next
    // case starts.
    void run(std::string_view name, const std::function<void(Case&)>& body) {
        Case one(name);
        try {
            body(one);
        } catch (const std::exception& e) {
            one.fail(std::string("threw: ") + e.what());
        }
        if (one.failures() == 0) {
            ++passed_;
            std::cout << "PASS " << name << '\n';
        } else {
            ++failed_;
            std::cout << "FAIL " << name << '\n';
        }
        std::cout.flush();
    }
    // Totals over every run so far, for the caller to report at the end.
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    int passed_ = 0;
    int failed_ = 0;
};

void RunRegistryCases(Runner& runner);
void RunModelCases(Runner& runner);

} // namespace tintory::windows_test
