// The texts a chat row and a sent line are made of: the VIP tag, the conversation preview and the
// time stamp of a sent line.
#include "ChatDialog.h"
#include "ChatTableViewElement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ChatRowTextTest, VipTagShowsOnlyAVipLevel) {
    EXPECT_EQ("", ChatTableViewElement::vipTag(0));
    EXPECT_EQ("[VIP3]", ChatTableViewElement::vipTag(3));
}

TEST(ChatRowTextTest, PreviewCutsAfterTenCharactersOfAnyScript) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"", ""},
        {"0123456789", "0123456789"},
        {"0123456789A", "0123456789..."},
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0"
         "\xe5\xa5\xbd!",
         "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0"
         "\xe5\xa5\xbd..."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, ChatTableViewElement::preview(c.text)) << c.text;
}

TEST(ChatRowTextTest, SentLinesCarryTheLocalTimeOfTheStamp) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ("Hello [01:02:03]", ChatDialog::stampedContent("Hello", 3600 + 120 + 3));
    EXPECT_EQ(" [23:59:59]", ChatDialog::stampedContent("", 86399));
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
