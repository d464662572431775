#include "LoginLanguage.h"
#include "QorvLanguage.h"

#include "TableBundle.h"

#include <gtest/gtest.h>

namespace {

class LanguageTest : public testing::Test {
protected:
    void SetUp() override {
        TableBundle::writeTable("zconfig/words_info.xml",
                                {{{"id", "1"}, {"comment", "You won #1# gold.@Now #2# left."}},
                                 {{"id", "2"}, {"comment", "No places here"}},
                                 {{"id", "3"}, {"comment", "#2# before #1#"}},
                                 {{"id", "4"}, {"comment", "ends with #"}},
                                 {{"id", "5"}, {"comment", "first@@row"}},
                                 {{"id", "5"}, {"comment", "second row"}},
                                 {{"id", "4294967295"}, {"comment", "largest"}}});
        TableBundle::writeTable("zconfig/error_code_info.xml", {{{"id", "10001"}, {"comment", "Not enough@gold #1#"}},
                                                                {{"id", "10001"}, {"comment", "later"}}});
        TableBundle::writeTable("zconfig/login_words_info.xml",
                                {{{"id", "910101"}, {"comment", "Log in@now"}, {"module", "m"}, {"mp", "x"}}});
    }
};

TEST_F(LanguageTest, WordsFillTheirPlaceholdersInOrder) {
    const QorvLanguage* language = QorvLanguage::getInstance();
    struct Case {
        std::string got;
        std::string expected;
    };
    const Case cases[] = {
        {language->getText(1), "You won #1# gold.\nNow #2# left."},
        {language->getTextWithNumbers(1, 2, {30, 500}), "You won 30 gold.\nNow 500 left."},
        {language->getTextWithNumbers(1, 1, {30, 500}), "You won 30 gold.\nNow #2# left."},
        {language->getTextWithNumbers(1, 0, {30}), "You won #1# gold.\nNow #2# left."},
        {language->getTextWithNumbers(2, 2, {1, 2}), "No places here"},
        {language->getTextWithStrings(2, {"a"}), "No places here"},
        {language->getTextWithStrings(3, {"A", "B"}), "A before B"},
        {language->getTextWithStrings(1, {"#1#", "x"}), "You won #1# gold.\nNow x left."},
        {language->getTextWithStrings(1, {nullptr, "y"}), "You won  gold.\nNow y left."},
        {language->getTextWithNumbers(4, 1, {-7}), "ends with -7"},
        {language->getText(5), "first\n\nrow"},
        {language->getText(4294967295u), "largest"},
        {language->getText(99), ""},
        {QorvLanguage::formatText("@ #1#", {"z"}), "@ z"},
        {language->getErrorText(10001), "Not enough@gold #1#"},
        {language->getErrorText(7), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.got);
    EXPECT_EQ(language, QorvLanguage::getInstance());
}

TEST_F(LanguageTest, LoginTextsAsWritten) {
    const login::LoginLanguage* language = login::LoginLanguage::getInstance();
    EXPECT_EQ("Log in@now", language->getText(910101));
    EXPECT_EQ("", language->getText(910103));
    EXPECT_EQ("", language->getText(910103));
}

}  // namespace
