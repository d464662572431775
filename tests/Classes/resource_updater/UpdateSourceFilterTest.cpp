#include "UpdateSourceFilter.h"

#include <gtest/gtest.h>

namespace {

// Only http(s) addresses of the configuration's hosts pass; a host dressed up in user information,
// a path or a query is still the host it names.
TEST(UpdateSourceFilterTest, OnlyTheConfiguredHostsOverHttpPass) {
    const UpdateSourceFilter filter({"http://Game.Example:8080/app_package/resource/", "not a url"});
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://game.example/app_package/resource/a.zip", true},
        {"https://GAME.example:443/a.zip", true},
        {"http://other.example/a.zip", false},
        {"ftp://game.example/a.zip", false},
        {"file:///etc/passwd", false},
        {"http://game.example@other.example/a.zip", false},
        {"http://other.example/game.example/a.zip", false},
        {"http://other.example/?host=game.example", false},
        {"game.example/a.zip", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(filter.allows(c.url), c.allowed) << c.url << ": " << filter.refusal(c.url);
    EXPECT_FALSE(UpdateSourceFilter().allows("http://game.example/a.zip")) << "no configuration trusts nothing";
}

}  // namespace
