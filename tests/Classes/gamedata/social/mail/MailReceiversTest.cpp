#include "MailReceivers.h"
#include "NotificationIds.h"

#include "MailConfigTable.h"
#include "MailDataManager.h"
#include "SharedRecords.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

void summary(out_base::SimpleMail* mail, uint32_t id, uint32_t infoId, uint32_t hero) {
    mail->set_id(id);
    mail->set_mail_info_id(infoId);
    if (hero) mail->set_user_first_hero_info_id(hero);
}

void record(out_base::Mail* mail, uint32_t id, uint32_t state) {
    mail->set_id(id);
    mail->set_source_id(id + 100);
    mail->set_state(state);
    mail->add_key("name");
    mail->add_value("<b>Mordred</b>");
    mail->set_mail_info_id(id % 2 ? 1 : 2);
}

class MailReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerMailReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        loadTempTable(
            {{{"id", "1"}, {"title", "Battle"}, {"tag", "1"}}, {{"id", "2"}, {"title", "Gift"}, {"tag", "4"}}},
            [](const std::string& path) { return qorv::MailConfigTable::getInstance()->load(path); });
        mails->clear();
    }
    // The table goes with the test's rows: a client started after it reads its bundle's own.
    void TearDown() override {
        mails->clear();
        mails->setNewMailCount(0);
        qorv::MailConfigTable::purgeInstance();
        GameStateTest::TearDown();
    }
    std::vector<uint32_t> ids(const std::vector<MailDataManager::Entry>& list) const {
        std::vector<uint32_t> out;
        for (const auto& mail : list) out.push_back(mail->getId());
        return out;
    }
    // The ids of the last C2S_GetMail sent.
    std::vector<uint32_t> requestedIds() const {
        brel::C2S_GetMail request;
        EXPECT_EQ(uint32_t(brel::ID_C2S_GetMail), connection.requests.back().command);
        EXPECT_TRUE(request.ParseFromString(connection.requests.back().body));
        return {request.id().begin(), request.id().end()};
    }
    void deliverSummaries(uint32_t command, const std::vector<uint32_t>& mailIds) {
        brel::S2C_GetSimpleMail list;  // the add message has the same fields
        for (uint32_t id : mailIds) summary(list.add_mail(), id, id % 2 ? 1 : 2, id == 3 ? 1005 : 0);
        deliver(command, list);
    }

    MailDataManager* mails = MailDataManager::getInstance();
};

TEST_F(MailReceiversTest, SummariesThenBodiesFillTheMailbox) {
    // Each post carries the mails as they stand after the change.
    std::vector<std::vector<uint32_t>> carried;
    observer.inspect = [&](const NotificationMsg& message) {
        if (auto* posted = static_cast<SharedRecords<MailInfo>*>(message.data))
            carried.push_back(ids(posted->entries()));
    };
    deliverSummaries(brel::ID_S2C_GetSimpleMail, {1, 2, 3});
    EXPECT_EQ((std::vector<uint32_t>{3, 2, 1}), ids(mails->getMails()));
    EXPECT_EQ((std::vector<uint32_t>{1, 3, 2}), requestedIds());  // state order, last of equal minima first
    EXPECT_EQ(MailInfo::kStateNotArrived, mails->getMailById(1)->getState());
    EXPECT_EQ(1002u, mails->getMailById(1)->getUserFirstHeroInfoId());
    EXPECT_EQ(1005u, mails->getMailById(3)->getUserFirstHeroInfoId());
    EXPECT_EQ("Gift", mails->getMailById(2)->getMailCfg()->title);

    brel::S2C_GetMail bodies;
    bodies.set_ret(5);  // the bodies apply whatever the result
    record(bodies.add_mail(), 1, 3);
    record(bodies.add_mail(), 2, 1);
    record(bodies.add_mail(), 3, 2);
    record(bodies.add_mail(), 9, 1);  // never summarised: appended
    deliver(brel::ID_S2C_GetMail, bodies);
    EXPECT_EQ((std::vector<uint32_t>{3, 2, 1, 9}), ids(mails->getMails()));
    EXPECT_EQ((std::vector<uint32_t>{9, 2, 3, 1}), ids(mails->getMailsByTag(0)));
    EXPECT_EQ((std::vector<uint32_t>{9, 3, 1}), ids(mails->getMailsByTag(1)));
    EXPECT_EQ(1002u, mails->getMailById(9)->getUserFirstHeroInfoId());
    EXPECT_EQ(1005u, mails->getMailById(3)->getUserFirstHeroInfoId());
    EXPECT_EQ(103u, mails->getMailById(3)->getSourceId());
    EXPECT_EQ(std::vector<std::string>{"<b>Mordred</b>"}, mails->getMailById(3)->getValues());  // kept as sent

    deliverSummaries(brel::ID_S2C_AddSimpleMail, {4, 1});  // 1 is held already
    EXPECT_EQ((std::vector<uint32_t>{4, 3, 2, 1, 9}), ids(mails->getMails()));
    EXPECT_EQ(3u, mails->getMailById(1)->getState());
    EXPECT_EQ((std::vector<uint32_t>{4, 1}), requestedIds());
    EXPECT_EQ((std::vector<int>{kMailsChanged, kMailsChanged, kMailsChanged}), observer.ids());
    EXPECT_EQ((std::vector<std::vector<uint32_t>>{{3, 2, 1}, {3, 2, 1, 9}, {4, 3, 2, 1, 9}}), carried);
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(MailReceiversTest, StatesCountAndRemovalTouchOnlyHeldMails) {
    deliverSummaries(brel::ID_S2C_GetSimpleMail, {1, 2});
    MailDataManager::Entry shown = mails->getMailById(2);
    observer.clear();

    brel::S2C_ReadMail read;
    read.set_ret(0);
    read.add_id(1);
    read.add_id(7);
    deliver(brel::ID_S2C_ReadMail, read);
    brel::S2C_ProcessMail processed;
    processed.set_ret(0);
    processed.set_id(2);
    deliver(brel::ID_S2C_ProcessMail, processed);
    processed.set_id(8);
    deliver(brel::ID_S2C_ProcessMail, processed);
    EXPECT_EQ(2u, mails->getMailById(1)->getState());
    EXPECT_EQ(3u, mails->getMailById(2)->getState());
    EXPECT_EQ(nullptr, mails->getMailById(7));

    brel::S2C_DelSimpleMail removed;
    removed.add_id(2);
    removed.add_id(6);
    deliver(brel::ID_S2C_DelSimpleMail, removed);
    EXPECT_EQ(std::vector<uint32_t>{1}, ids(mails->getMails()));
    EXPECT_EQ(std::vector<uint32_t>{1}, ids(mails->getMailsByTag(0)));
    EXPECT_EQ(2u, shown->getId());  // a page's mail outlives the store's

    // The count's post carries the mails the badge counts.
    std::vector<uint32_t> carried;
    observer.inspect = [&](const NotificationMsg& message) {
        if (auto* posted = static_cast<SharedRecords<MailInfo>*>(message.data)) carried = ids(posted->entries());
    };
    brel::S2C_GetMailCount count;
    count.set_new_mail_count(UINT32_MAX);
    deliver(brel::ID_S2C_GetMailCount, count);
    EXPECT_EQ(INT32_MAX, mails->getNewMailCount());
    EXPECT_EQ(std::vector<uint32_t>{1}, carried);

    EXPECT_EQ((std::vector<int>{kMailsChanged, kMailProcessed, kMailProcessed, kMailsChanged, kMailCountChanged}),
              observer.ids());
    EXPECT_EQ(2, static_cast<engine::CCInteger*>(observer.posted[1].first)->getValue());
    EXPECT_EQ(8, static_cast<engine::CCInteger*>(observer.posted[2].first)->getValue());
}

}  // namespace
}  // namespace gamestate_test
