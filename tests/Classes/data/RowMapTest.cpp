#include "RowMap.h"

#include <gtest/gtest.h>

namespace {

struct PlainRow {
    int id = 0;
};

}  // namespace

// Positions count in key order whatever order the rows were stored in; an empty map has no first row.
TEST(RowMapTest, RowAtAPositionFollowsKeyOrderAndIsNullPastTheEnd) {
    RowMap<int, PlainRow> rows;
    EXPECT_EQ(nullptr, rows.at(0));
    for (int id : {30, -4, 12}) rows.set(id, new PlainRow{id});
    ASSERT_NE(nullptr, rows.at(0));
    EXPECT_EQ(-4, rows.at(0)->id);
    EXPECT_EQ(12, rows.at(1)->id);
    EXPECT_EQ(30, rows.at(2)->id);
    EXPECT_EQ(nullptr, rows.at(3));
}
