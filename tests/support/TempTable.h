#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "TableXml.h"

// Writes the rows as a plain table file, has `load` read it and removes the file again.
template <class Load>
void loadTempTable(const std::vector<TableRow>& rows, Load load) {
    char dir[] = "/tmp/gamestatetableXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string path = std::string(dir) + "/table.xml";
    ASSERT_TRUE(writeTableFile(path, tableXml(rows)));
    EXPECT_EQ(1, load(path));
    std::remove(path.c_str());
    rmdir(dir);
}
