#include "TestPaths.h"

std::string TestPaths::binaryDir() { return TEST_BINARY_DIR; }

std::string TestPaths::demoBundle() { return TEST_BINARY_DIR "/bundle"; }

std::string TestPaths::sourceDir() { return TEST_SOURCE_DIR; }
std::string TestPaths::bundleSources() { return sourceDir() + "/bundle"; }
