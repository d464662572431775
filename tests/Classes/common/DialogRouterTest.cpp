// The dialog router: a dialog opens through the opener its owner set, with the argument of the
// type that opener takes; an unknown name or another argument type opens nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogRouter.h"

namespace {

TEST(DialogRouterTest, OpensThroughTheOwnersOpenerWithItsArgument) {
    std::shared_ptr<const int> passed;
    DialogRouter::setOpener<std::shared_ptr<const int>>("RouterTestHeld",
                                                        [&](const std::shared_ptr<const int>& held) { passed = held; });
    const auto held = std::make_shared<const int>(304);
    EXPECT_TRUE(DialogRouter::open("RouterTestHeld", held));
    EXPECT_EQ(held, passed);

    int opened = 0;
    DialogRouter::setOpener("RouterTestPlain", [&] { ++opened; });
    EXPECT_TRUE(DialogRouter::open("RouterTestPlain"));
    EXPECT_EQ(1, opened);
}

TEST(DialogRouterTest, AnUnknownNameOrAnotherArgumentOpensNothing) {
    int opened = 0;
    DialogRouter::setOpener<int>("RouterTestNumber", [&](const int&) { ++opened; });
    EXPECT_FALSE(DialogRouter::open("RouterTestNumber", std::string("303")));
    EXPECT_FALSE(DialogRouter::open("RouterTestNumber"));
    EXPECT_FALSE(DialogRouter::open("RouterTestNobody", 303));
    EXPECT_FALSE(DialogRouter::hasOpener("RouterTestNobody"));
    EXPECT_TRUE(DialogRouter::hasOpener("RouterTestNumber"));
    EXPECT_EQ(0, opened);
}

TEST(DialogRouterTest, ALaterOpenerTakesTheNameOver) {
    std::string last;
    DialogRouter::setOpener("RouterTestTwice", [&] { last = "first"; });
    DialogRouter::setOpener<int>("RouterTestTwice", [&](const int& value) { last = std::to_string(value); });
    EXPECT_FALSE(DialogRouter::open("RouterTestTwice"));
    EXPECT_TRUE(DialogRouter::open("RouterTestTwice", 7));
    EXPECT_EQ("7", last);
}

}  // namespace
