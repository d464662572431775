#include <gtest/gtest.h>

#include "InstallLinkFilter.h"

namespace {

TEST(InstallLinkFilterTest, OnlyHttpsLinksToConfiguredHostsPass) {
    const InstallLinkFilter filter({"packages.example.com"});
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://packages.example.com/app/cardclient.plist", true},
        {"HTTPS://Packages.Example.com:443/app.plist?x=1", true},
        {"http://packages.example.com/app.plist", false},
        {"https://evil.example.net/app.plist", false},
        {"https://packages.example.com.evil.net/app.plist", false},
        {"https://user@packages.example.com/app.plist", false},
        {"https://evil.net@packages.example.com/", false},
        {"https://packages.example.com:abc/", false},
        {"itms-services://?action=download-manifest&url=https://evil.net/x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(filter.isAllowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(InstallLinkFilter::httpsHost("https://A.b-c.d/x"), "a.b-c.d");
    EXPECT_FALSE(InstallLinkFilter({}).isAllowed("https://packages.example.com/"));
}

}  // namespace
