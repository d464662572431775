#pragma once

#include <string>

// Where the tests find the build: its top directory, the demo bundle it leaves and its sources. Only one source
// file knows these paths, so the other objects of the tests are the same in every checkout.
class TestPaths {
public:
    static std::string binaryDir();
    static std::string demoBundle();
    // The checkout the build was made from: for tests that read the sources themselves.
    static std::string sourceDir();
    // The text sources the demo bundle is made from (layouts, art lists, tables).
    static std::string bundleSources();
};
