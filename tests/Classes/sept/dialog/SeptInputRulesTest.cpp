// What the clan dialogs refuse before sending: a clan name against the price, emptiness, black
// words and six characters; a notice against emptiness and fifty characters.
#include <gtest/gtest.h>

#include "BlackWords.h"
#include "ConfigFileCipher.h"
#include "CreateSeptDialog.h"
#include "SeptChangeNotifyDialog.h"
#include "TableXml.h"
#include "platform/CCFileUtils.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const unsigned kTooLittleGold = 41018;
const unsigned kEmptyName = 41010;
const unsigned kBlackWord = 43078;
const unsigned kNameTooLong = 41011;
const unsigned kEmptyNotice = 28004;
const unsigned kNoticeTooLong = 28005;

// The list is written plain; this cipher hands its bytes back as they are.
class PlainCipher : public IConfigFileCipher {
public:
    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override {
        *out = new unsigned char[length + 1];
        std::memcpy(*out, bytes, length);
        (*out)[length] = 0;
        *outLength = length;
        return 1;
    }
    void setKey(const std::string&) override {}
    void setEnabled(bool) override {}
};

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class SeptInputRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char dir[] = "/tmp/septinputXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        s_dir = dir;
        ASSERT_TRUE(writeTableFile(s_dir + "/zconfig/blackwords.txt", "cheat|rogue"));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({s_dir});
        static PlainCipher cipher;
        setConfigFileCipher(&cipher);
        ASSERT_EQ(1, loadBlackWords("zconfig/blackwords.txt"));
        setConfigFileCipher(nullptr);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }
    static std::string s_dir;
};

std::string SeptInputRulesTest::s_dir;

TEST_F(SeptInputRulesTest, AClanNameIsCheckedForGoldFirstThenEmptinessBlackWordsAndLength) {
    const std::string han = "\xe6\xa1\x83";  // one character of three bytes
    struct Case {
        std::string name;
        int gold;
        unsigned refusal;
    };
    const Case cases[] = {
        {repeat(han, 6), 300, 0},             // six characters of 18 bytes pass
        {repeat(han, 7), 300, kNameTooLong},  // seven do not
        {"Oakens", 300, 0},
        {"Oakhearts", 300, kNameTooLong},
        {"Oakens", 299, kTooLittleGold},  // one gold short: the name is not looked at
        {"", 299, kTooLittleGold},
        {"", 300, kEmptyName},
        {"cheat", 300, kBlackWord},  // short, but a black word
        {"xroguex" + repeat(han, 3), 300, kBlackWord},
    };
    for (const Case& c : cases) EXPECT_EQ(CreateSeptDialog::nameRefusal(c.name, c.gold, 300), c.refusal) << c.name;
}

TEST_F(SeptInputRulesTest, ANoticeHasOneToFiftyCharacters) {
    const std::string han = "\xe5\x86\x9b";
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal(""), kEmptyNotice);
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal("a"), 0u);
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal(repeat("a", 50)), 0u);
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal(repeat("a", 51)), kNoticeTooLong);
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal(repeat(han, 50)), 0u);
    EXPECT_EQ(SeptChangeNotifyDialog::noticeRefusal(repeat(han, 51)), kNoticeTooLong);
}

}  // namespace
