#pragma once

#include "testsupport/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// For a test whose code ends its process with exit(), as a program ends, so that the exit handlers
// run and the static objects are destroyed in the order of one program run. The code goes inside
// EXPECT_EXIT, which here runs the test again in a new program (the "threadsafe" death-test style)
// and stops at that statement: the sanitizers and the leak check report in that child.
//
// A child that exits leaves its own objects standing, its temporary directories too: they are made
// below this object's scratch directory (the child's TMPDIR), which goes with the test.
class ExitingChild {
public:
    ExitingChild() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (const char* tmpdir = std::getenv("TMPDIR")) m_savedTmpdir = tmpdir;
        setenv("TMPDIR", m_scratch.path().c_str(), 1);
    }
    ~ExitingChild() {
        if (m_savedTmpdir)
            setenv("TMPDIR", m_savedTmpdir->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    ExitingChild(const ExitingChild&) = delete;
    ExitingChild& operator=(const ExitingChild&) = delete;

    // This process's scratch directory: in the child, the one the child's code works in.
    const std::string& scratch() const { return m_scratch.path(); }
    // In the parent, after the child ended: the child's scratch directory, the one entry of ours.
    std::string childScratch() const {
        std::filesystem::directory_iterator entries(m_scratch.path());
        return entries == std::filesystem::directory_iterator() ? std::string() : entries->path().string();
    }

    // What the child wrote on standard error holds no sanitizer or leak report.
    static ::testing::Matcher<const std::string&> noSanitizerReport() {
        return ::testing::Not(::testing::ContainsRegex("Sanitizer|runtime error"));
    }

private:
    TempDirectory m_scratch;
    std::optional<std::string> m_savedTmpdir;
};

}  // namespace testsupport
