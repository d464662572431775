// The text of a mail from its row's template and its key/value pairs, the recharge amount in the
// platform's currency, and the waiting counts by tab.
#include "GameServices.h"
#include "IPlatformBridge.h"
#include "MailConfigTable.h"
#include "MailDataManager.h"
#include "MailInfo.h"
#include "out_base.pb.h"
#include "testsupport/TempTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SdkPlatform : IPlatformBridge {
    bool sdk = false;
    float rate = 0;
    int getPlatformKind() override { return 1; }
    void onGameEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    bool areRemindersScheduled() override { return false; }
    void scheduleActivityReminders() override {}
    bool isSdkEnabled() override { return sdk; }
    float getCurrencyRate() override { return rate; }
};

MailInfo mailOf(uint32_t id, uint32_t infoId, uint32_t state, const std::vector<std::string>& keys,
                const std::vector<std::string>& values) {
    out_base::Mail record;
    record.set_id(id);
    record.set_mail_info_id(infoId);
    record.set_state(state);
    for (const std::string& key : keys) record.add_key(key);
    for (const std::string& value : values) record.add_value(value);
    MailInfo mail;
    mail.initWithMail(record);
    return mail;
}

std::string contentOf(const MailInfo& mail) {
    std::string content = "left over";
    mail.getContent(content);
    return content;
}

class MailInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadTempTable({{{"id", "24"}, {"title", "Recharge"}, {"tag", "4"}, {"comment", "Paid #amount# gold"}},
                       {{"id", "40"}, {"title", "Note"}, {"tag", "3"}, {"comment", "#who# met #pal# at #who#"}},
                       {{"id", "41"}, {"title", "Edge"}, {"tag", "2"}, {"comment", "who# said #what"}},
                       {{"id", "42"}, {"title", "Duel"}, {"tag", "1"}, {"comment", "#amount# from #who#"}}},
                      [](const std::string& path) { return qorv::MailConfigTable::getInstance()->load(path); });
        GameServices::setPlatform(&platform);
        MailDataManager::getInstance()->clear();
    }
    // The table goes with the test's rows: a client started after it reads its bundle's own.
    void TearDown() override {
        GameServices::setPlatform(nullptr);
        MailDataManager::getInstance()->clear();
        qorv::MailConfigTable::purgeInstance();
    }

    SdkPlatform platform;
};

TEST_F(MailInfoTest, PlaceholdersTakeTheirValuesWithTheirDelimiters) {
    struct Case {
        uint32_t infoId;
        std::vector<std::string> keys, values;
        std::string expected;
    } cases[] = {
        {40, {"who", "pal"}, {"Ann", "Bo"}, "Ann met Bo at Ann"},
        // An inserted value is not searched again for its own key.
        {40, {"who", "pal"}, {"#who#", "Bo"}, "#who# met Bo at #who#"},
        // A key without a value keeps its placeholder.
        {40, {"who", "pal"}, {"Ann"}, "Ann met #pal# at Ann"},
        // At the very start or end of the template there is no delimiter to take.
        {41, {"who", "what"}, {"Ann", "hi"}, "Ann said hi"},
        // Values from players are shown as text, never as markup.
        {40, {"who", "pal"}, {"<b>Ann</b>", "B&o"}, "&lt;b&gt;Ann&lt;/b&gt; met B&amp;o at &lt;b&gt;Ann&lt;/b&gt;"},
        // Only the recharge mail converts its amount.
        {42, {"amount", "who"}, {"15", "Ann"}, "15 from Ann"},
        // No row: no text.
        {99, {"who"}, {"Ann"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, contentOf(mailOf(1, c.infoId, 1, c.keys, c.values))) << c.infoId << " " << c.expected;
}

TEST_F(MailInfoTest, RechargeAmountFollowsTheCurrencyRateOfAnSdkBuild) {
    struct Case {
        bool sdk;
        float rate;
        std::string value, expected;
    } cases[] = {
        {false, 4, "15", "Paid 15 gold"},       // no SDK build
        {true, 0, "15", "Paid 15 gold"},        // no rate
        {true, 10, "15", "Paid 15 gold"},       // factor 1
        {true, 4, "15", "Paid 38 gold"},        // 15 x 2.5 + 0.5
        {true, 4, "15 coins", "Paid 38 gold"},  // the leading integer
        {true, 4, "many", "Paid 0 gold"},       // none
    };
    for (const Case& c : cases) {
        platform.sdk = c.sdk;
        platform.rate = c.rate;
        EXPECT_EQ(c.expected, contentOf(mailOf(1, 24, 1, {"amount"}, {c.value}))) << c.rate << " " << c.value;
    }
    GameServices::setPlatform(nullptr);
    EXPECT_EQ("Paid 15 gold", contentOf(mailOf(1, 24, 1, {"amount"}, {"15"})));
}

TEST_F(MailInfoTest, WaitingCountsNewAndReadMailsOfTheTab) {
    MailDataManager* mails = MailDataManager::getInstance();
    const struct {
        uint32_t id, infoId, state;
    } held[] = {{1, 24, 1}, {2, 24, 2}, {3, 24, 3}, {4, 41, 1}, {5, 40, 2}, {6, 99, 1}, {7, 42, 0}};
    for (const auto& mail : held) mails->updateMail(mailOf(mail.id, mail.infoId, mail.state, {}, {}));
    out_base::SimpleMail summary;
    summary.set_id(8);
    summary.set_mail_info_id(24);
    MailInfo notArrived;
    notArrived.initWithSimpleMail(summary);
    mails->insertMail(notArrived);

    EXPECT_EQ(5, mails->countUnhandledMails(0));  // every tag, and the mail without a row
    EXPECT_EQ(0, mails->countUnhandledMails(1));
    EXPECT_EQ(1, mails->countUnhandledMails(2));
    EXPECT_EQ(1, mails->countUnhandledMails(3));
    EXPECT_EQ(2, mails->countUnhandledMails(4));
}

}  // namespace
