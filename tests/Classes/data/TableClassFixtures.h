#pragma once

#include <gtest/gtest.h>

// Writes the file of every table class before a test, so that whichever test creates a table
// first finds its file.
class TableClassesTest : public testing::Test {
protected:
    void SetUp() override;
};
