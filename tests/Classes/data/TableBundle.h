#pragma once

#include <string>
#include <vector>

#include "TableXml.h"

// The key the test tables are enciphered with.
extern const char* const kTestTableKey;

// The bundle every data test reads from: a temporary directory on the search path, with the table
// cipher installed for the whole test program.
class TableBundle {
public:
    static const std::string& path();
    // Writes an enciphered table at the bundle-relative name; returns its full path.
    static std::string writeTable(const std::string& name, const std::vector<TableRow>& rows);
    // Writes bytes as they are.
    static std::string writeRaw(const std::string& name, const std::string& bytes);
    static std::string encipher(const std::string& plain);
    static std::string encipherWithKey(const std::string& plain, const std::string& key);
};

// Runs the callable with standard output captured; returns what it printed.
template <typename Body>
std::string capturedOutput(Body body);

#include <cstdio>
#include <gtest/gtest.h>

template <typename Body>
std::string capturedOutput(Body body) {
    testing::internal::CaptureStderr();
    body();
    std::fflush(stdout);
    return testing::internal::GetCapturedStderr();
}
