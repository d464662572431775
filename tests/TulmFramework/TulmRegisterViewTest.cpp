#include "TulmRegisterView.h"

#include <gtest/gtest.h>

namespace {

TEST(TulmRegisterViewRules, WholeIntegersAreThoseStrtolReadsToTheEnd) {
    const struct {
        const char* text;
        bool pure;
    } cases[] = {
        {"12345678", true}, {"+123456", true}, {"-5", true},   {" 42 ", true}, {"", false},
        {"+", false},       {"12a", false},    {"a12", false}, {"1 2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TulmRegisterView::isPureInt(c.text), c.pure) << '"' << c.text << '"';
}

TEST(TulmRegisterViewRules, TheFirstBrokenRuleNamesTheRefusal) {
    const std::string twenty(20, 'a');
    const struct {
        std::string username;
        std::string password;
        const char* refusal;
    } cases[] = {
        {"", "", "用户名为空"},
        {"abcdef", "", "密码为空"},
        {"12345678", "x", "账户不能为纯数字"},
        {"abcde", "123456", "账户长度为6到20位"},
        {twenty + "a", "123456", "账户长度为6到20位"},
        {"abcdef", "12345", "密码长度为6到20位"},
        {"abcdef", twenty + "1", "密码长度为6到20位"},
        {"张三李四王五", "123456", ""},
        {twenty, twenty, ""},
        {"abcdef", "123456", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TulmRegisterView::validate(c.username, c.password), c.refusal) << c.username << "/" << c.password;
}

}  // namespace
