#include "TableClassFixtures.h"

#include "ActivityConfigTable.h"
#include "AreanAwardConfigTable.h"
#include "BeautyConfigTable.h"
#include "BeautyTalkConfig.h"
#include "BloodBattleBuffConfig.h"
#include "BloodBattleConfig.h"
#include "ChatConfig.h"
#include "ConversationModel.h"
#include "DisableFuncConfig.h"
#include "GuardGodnessConfig.h"
#include "GuideConfigTable.h"
#include "HandbookConfigTable.h"
#include "HappyTableConfig.h"
#include "MailConfigTable.h"
#include "NoticeInfoTable.h"
#include "OpenAnimationConfigTable.h"
#include "OpenFunctionConfig.h"
#include "SettingConfigTable.h"
#include "SevenDayGiftConfig.h"
#include "StrategyConfigTable.h"
#include "TableBundle.h"
#include "TipsConfigTable.h"

#include <functional>

namespace {

template <typename Row>
std::vector<int> idsOf(const std::vector<Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(static_cast<int>(row->id));
    return ids;
}

std::vector<std::string> commentsOf(engine::CCArray* lines) {
    std::vector<std::string> comments;
    for (unsigned i = 0; lines && i < lines->count(); ++i)
        comments.push_back(static_cast<ConversationCfg*>(lines->objectAtIndex(i))->comment);
    return comments;
}

struct TableCheck {
    const char* table;
    std::function<void()> check;
};

const TableCheck kChecks[] = {
    {"AreanAwardConfigTable",
     [] {
         const auto* awards = qorv::AreanAwardConfigTable::getInstance();
         EXPECT_EQ("Gold", awards->getAwardNameByRank(7));  // overlapping bands: the smaller id answers
         EXPECT_EQ("Silver", awards->getAwardNameByRank(15));
         EXPECT_EQ("", awards->getAwardNameByRank(51));
         EXPECT_EQ(nullptr, awards->getArenaAwardCfgByRank(0));
         ASSERT_EQ(3, awards->getArenaAwardCfgCount());
         EXPECT_EQ(1, awards->getArenaAwardCfgAt(0)->id);
         EXPECT_EQ(1, awards->getArenaAwardCfgAt(-5)->id);
         EXPECT_EQ(3, awards->getArenaAwardCfgAt(2)->id);
         EXPECT_EQ(nullptr, awards->getArenaAwardCfgAt(3));
         EXPECT_EQ("mainresource/arena_award_rule/s.png.mine", awards->getArenaAwardCfgAt(1)->icon_path);
         EXPECT_EQ("mainresource/arena_award_rule/.png.mine", awards->getArenaAwardCfgAt(0)->icon_path);
         EXPECT_EQ(8, awards->getArenaAwardCfgAt(0)->value_3);
     }},
    {"Blood-battle tables",
     [] {
         ASSERT_NE(nullptr, BloodBattleConfig::getInstance()->getBloodBattleCfg(1));
         EXPECT_EQ(77, BloodBattleConfig::getInstance()->getBloodBattleCfg(1)->monster_2_id);
         EXPECT_EQ(9, BloodBattleConfig::getInstance()->getBloodBattleCfg(1)->type_val_3);
         EXPECT_EQ(nullptr, BloodBattleConfig::getInstance()->getBloodBattleCfg(2));
         EXPECT_EQ(78, PrimaryBloodBattleConfig::getInstance()->getBloodBattleCfg(2)->monster_3_id);
         EXPECT_EQ(nullptr, PrimaryBloodBattleConfig::getInstance()->getBloodBattleCfg(1));
         EXPECT_EQ(10, BloodBattleBuffConfig::getInstance()->getBloodBattleBuffCfg(1)->attack_buff);
         EXPECT_EQ(nullptr, BloodBattleBuffConfig::getInstance()->getBloodBattleBuffCfg(5));
         EXPECT_EQ(20, PrimaryBloodBattleBuffConfig::getInstance()->getBloodBattleBuffCfg(5)->defend_buff);
     }},
    {"GuardGodnessConfig",
     [] {
         const GuardGodnessCfg* row = GuardGodnessConfig::getInstance()->getGuardGodnessCfg(1);
         ASSERT_NE(nullptr, row);
         EXPECT_EQ(3, row->num);
         EXPECT_EQ(50, row->double_award_gold);
         EXPECT_EQ(77, row->boss_id);
     }},
    {"ConversationModel",
     [] {
         const ConversationModel* talks = ConversationModel::getInstance();
         EXPECT_EQ((std::vector<std::string>{"again"}), commentsOf(talks->getConversationGroup(3)));
         EXPECT_EQ((std::vector<std::string>{"five"}), commentsOf(talks->getConversationGroup(5)));
         EXPECT_EQ((std::vector<std::string>{"b"}), commentsOf(talks->getConversationGroup(6)));
         EXPECT_EQ(2, static_cast<ConversationCfg*>(talks->getConversationGroup(6)->objectAtIndex(0))->talk_role);
         EXPECT_EQ(nullptr, talks->getConversationGroup(4));
         engine::CCArray* random = talks->getRandomConversationGroup();
         EXPECT_TRUE(random == talks->getConversationGroup(3) || random == talks->getConversationGroup(5) ||
                     random == talks->getConversationGroup(6));
     }},
    {"GuideConfigTable",
     [] {
         const GuideConfigTable* guide = GuideConfigTable::getInstance();
         ASSERT_NE(nullptr, guide->getGuideCfgByStep(5));
         EXPECT_EQ(51, guide->getGuideCfgByStep(5)->id);  // the later row of step 5
         EXPECT_TRUE(guide->getGuideCfgByStep(5)->is_skip);
         EXPECT_EQ(nullptr, guide->getGuideCfg(50));  // replaced, unreachable
         EXPECT_EQ("homepage", guide->getGuideCfg(52)->scene);
         EXPECT_EQ(120, guide->getGuideCfg(52)->maskw);
         EXPECT_EQ(12, guide->getGuideCfg(54)->skip_step);
         EXPECT_EQ((std::vector<int>{52, 54, 53}), idsOf(guide->getGuideCfgsByGroup(2)));  // ascending step
         struct Range {
             int group;
             float low;
             float high;
         };
         const Range ranges[] = {{2, 3, 12}, {9, 10000, 0}, {4, 0, 0}, {5, 10000, 20000}};
         for (const Range& r : ranges) {
             EXPECT_FLOAT_EQ(r.low, guide->getStepRange(r.group).x) << r.group;
             EXPECT_FLOAT_EQ(r.high, guide->getStepRange(r.group).y) << r.group;
         }
     }},
    {"OpenAnimationConfigTable",
     [] {
         const OpenAnimationConfigTable* lines = OpenAnimationConfigTable::getInstance();
         EXPECT_EQ(nullptr, lines->getOpenAnimationCfg(9));
         const auto group = lines->getOpenAnimationCfgsByGroup(1);
         ASSERT_EQ(2u, group.size());
         EXPECT_EQ("one", group[0]->talk);
         EXPECT_EQ(3, group[0]->role);
         EXPECT_EQ("two", group[1]->talk);
     }},
    {"OpenFunctionConfig",
     [] {
         ASSERT_NE(nullptr, OpenFunctionConfig::getInstance()->getOpenFunctionCfg(10));
         EXPECT_EQ("Arena", OpenFunctionConfig::getInstance()->getOpenFunctionCfg(10)->name);
         EXPECT_TRUE(OpenFunctionConfig::getInstance()->getOpenFunctionCfg(10)->is_show_close);
         EXPECT_EQ(nullptr, OpenFunctionConfig::getInstance()->getOpenFunctionCfg(11));
         EXPECT_EQ(nullptr, OpenFunctionConfig::getInstance()->getOpenFunctionCfg(11));
     }},
    {"DisableFuncConfig",
     [] {
         const DisableFuncConfig* disabled = DisableFuncConfig::getInstance();
         EXPECT_TRUE(disabled->isFunctionDisabled(1, 1, "1.0"));
         EXPECT_FALSE(disabled->isFunctionDisabled(1, 1, "1.0.0"));
         EXPECT_FALSE(disabled->isFunctionDisabled(1, 2, "1.0"));
         EXPECT_FALSE(disabled->isFunctionDisabled(2, 1, "1.0"));
     }},
    {"TipsConfigTable",
     [] {
         EXPECT_EQ("gold", TipsConfigTable::getInstance()->getTips(6, 1));  // the first row of a pair stays
         EXPECT_EQ("", TipsConfigTable::getInstance()->getTips(6, 2));
         EXPECT_EQ("", TipsConfigTable::getInstance()->getTips(8, 1));
     }},
    {"NoticeInfoTable",
     [] {
         const NoticeInfoTable* notices = NoticeInfoTable::getInstance();
         EXPECT_EQ("Ann and #1# beat Bo (C)", notices->formatNotice(1, "Ann", "Bo", "C"));
         EXPECT_EQ("Ann and #1# beat #2# (C)", notices->formatNotice(1, "Ann", "", "C"));
         EXPECT_EQ("", notices->formatNotice(2, "a", "b", "c"));
         EXPECT_EQ(1u, notices->getNotices().size());
         EXPECT_EQ(2, notices->getNotices().begin()->second->type);
     }},
    {"ChatConfig",
     [] {
         for (int i = 0; i < 3; ++i) EXPECT_EQ("Hello all", ChatConfig::getInstance()->getRandomPhrase());
     }},
    {"MailConfigTable",
     [] {
         ASSERT_NE(nullptr, qorv::MailConfigTable::getInstance()->getMailCfg(9));
         EXPECT_EQ("Reward", qorv::MailConfigTable::getInstance()->getMailCfg(9)->title);
         EXPECT_EQ(nullptr, qorv::MailConfigTable::getInstance()->getMailCfg(8));
     }},
    {"SettingConfigTable",
     [] {
         SettingConfigTable* settings = SettingConfigTable::getInstance();
         EXPECT_EQ((std::vector<int>{1001, 1002, 1003, 1002}), idsOf(settings->getSettingCfgs("com.example.game", 1)));
         EXPECT_EQ((std::vector<int>{1001, 1003}), idsOf(settings->getSettingCfgs("com.example.game", 3)));
         EXPECT_EQ(2u, settings->getSettingCfgs("com.example.game", 1).size());  // removed for good
         EXPECT_EQ(1003, settings->getSettingCfgAt(1)->id);
     }},
    {"StrategyConfigTable",
     [] {
         const StrategyConfigTable* strategy = StrategyConfigTable::getInstance();
         const auto other = strategy->getStrategyCfgsByGroup(3);
         EXPECT_EQ((std::vector<int>{1, 2}), idsOf(other));
         EXPECT_EQ("mainresource/strategy/other/12.png", other[1]->icon_path);
         EXPECT_EQ("mainresource/strategy/main/5.png", strategy->getStrategyCfgsByGroup(1)[0]->icon_path);
         EXPECT_EQ("mainresource/strategy/strengthen/7.png", strategy->getStrategyCfgsByGroup(2)[0]->icon_path);
         EXPECT_EQ("mainresource/strategy/other/6.png", strategy->getStrategyCfgsByGroup(0)[0]->icon_path);
     }},
    {"HandbookConfigTable",
     [] {
         const HandbookConfigTable* handbook = HandbookConfigTable::getInstance();
         ASSERT_NE(nullptr, handbook->findHandbookCfgByValue(500, 0));
         EXPECT_EQ(1, handbook->findHandbookCfgByValue(500, 0)->id);  // subtype 10, in no tab list
         EXPECT_EQ(2, handbook->findHandbookCfgByValue(500, 1)->id);
         EXPECT_EQ(4, handbook->findHandbookCfgByValue(500, 7)->id);
         EXPECT_EQ(4, handbook->findHandbookCfgByValue(500, -1)->id);
         EXPECT_EQ(nullptr, handbook->findHandbookCfgByValue(500, 2));
         EXPECT_EQ(3, handbook->findHandbookCfgByValue(600, 0)->id);
         EXPECT_EQ((std::vector<int>{3}), idsOf(handbook->getFirstTabCfgs()));
         EXPECT_EQ((std::vector<int>{2, 5}), idsOf(handbook->getSecondTabCfgs()));
         EXPECT_EQ((std::vector<int>{4}), idsOf(handbook->getThirdTabCfgs()));
         EXPECT_EQ((std::vector<int>{1}), idsOf(handbook->getHandbookCfgsBySubtype(10)));
     }},
    {"HappyTableConfig",
     [] {
         const HappyTableConfig* wheel = HappyTableConfig::getInstance();
         EXPECT_EQ("mainresource/icon/knight/1001.png.mine", wheel->getHappyTableCfg(1)->icon);
         EXPECT_EQ(4, wheel->getHappyTableCfg(1)->index);
         EXPECT_EQ("mainresource/icon/item/7.png.mine", wheel->getHappyTableCfg(2)->icon);
         EXPECT_EQ("mainresource/icon/equip/8.png.mine", wheel->getHappyTableCfg(3)->icon);
         EXPECT_EQ("mainresource/icon/equip/9.png.mine", wheel->getHappyTableCfg(4)->icon);
         EXPECT_EQ(nullptr, wheel->getHappyTableCfg(5));
     }},
    {"SevenDayGiftConfig",
     [] {
         const SevenDayGiftCfg* gift = SevenDayGiftConfig::getInstance()->getSevenDayGiftCfg(3);
         ASSERT_NE(nullptr, gift);
         EXPECT_EQ("first", gift->speech);
         EXPECT_EQ("mainresource/icon/item/5.png.mine", gift->icon);
         EXPECT_EQ(nullptr, SevenDayGiftConfig::getInstance()->getSevenDayGiftCfg(4));
     }},
    {"BeautyConfigTable",
     [] {
         const BeautyConfigTable* beauties = BeautyConfigTable::getInstance();
         const BeautyCfg* layered = beauties->getBeautyCfg(2);
         ASSERT_NE(nullptr, layered);
         EXPECT_EQ("mainresource/beauty/0.png.mine", layered->hierarchy1);
         EXPECT_EQ("", layered->hierarchy2);
         EXPECT_EQ("mainresource/beauty/b3.png.mine", layered->hierarchy3);
         EXPECT_EQ(1, beauties->getBeautyCfgByNameAndStar(7, 1)->id);
         EXPECT_EQ("x9", beauties->getBeautyCfg(1)->condition_value);
         EXPECT_EQ(-4, beauties->getBeautyCfg(1)->offset_y3);
         EXPECT_EQ("mainresource/beauty/.png.mine", beauties->getBeautyCfg(1)->hierarchy2);
         EXPECT_EQ(nullptr, beauties->getBeautyCfgByNameAndStar(7, 2));
     }},
    {"BeautyTalkConfig",
     [] {
         EXPECT_EQ("play", BeautyTalkConfig::getInstance()->getRandomPlayWord());
         EXPECT_EQ("up", BeautyTalkConfig::getInstance()->getRandomLevelupWord());
     }},
    {"ActivityConfigTable",
     [] {
         ActivityConfigTable* activities = ActivityConfigTable::getInstance();
         EXPECT_EQ((std::vector<int>{11, 12, 10, 13, 14, 32, 30, 31}), idsOf(activities->getActivityCfgs()));
         EXPECT_EQ((std::vector<int>{5, 3, 7, 8, 20}), activities->getActivityTypes());
         EXPECT_EQ((std::vector<int>{5}), activities->getShownActivityTypes(10));
         EXPECT_EQ((std::vector<int>{5, 3}), activities->getShownActivityTypes(15));  // through row 12, not row 10
         EXPECT_EQ((std::vector<int>{5, 3}), activities->getShownActivityTypes(20));
         EXPECT_EQ((std::vector<int>{5, 3}), activities->getShownActivityTypes(4000000000u));  // never type 8
         EXPECT_EQ((std::vector<int>{12, 10}), idsOf(activities->getActivityCfgsByType(3)));
         EXPECT_EQ(9, activities->getTagByType(3));
         EXPECT_EQ(-1, activities->getTagByType(4));
         EXPECT_EQ("", activities->getComment0ByType(3));
         EXPECT_EQ("", activities->getComment0ByType(4));
         EXPECT_EQ(12, activities->getActivityCfgByTypeAndFront(3, 10)->id);
         EXPECT_EQ(nullptr, activities->getActivityCfgByTypeAndFront(3, 11));
         const ActivityCfgData* feast = activities->getActivityCfg(10);
         ASSERT_NE(nullptr, feast);
         ASSERT_EQ(4u, feast->awards.size());
         EXPECT_EQ("plain.png", feast->awards[0]->icon);
         EXPECT_EQ("mainresource/icon/item/gem.png.png", feast->awards[1]->icon);
         EXPECT_EQ(19, feast->awards[1]->award_type);
         EXPECT_EQ("mainresource/icon//.png", feast->awards[3]->icon);
         EXPECT_EQ(0, feast->awards[3]->award_value);
         activities->setActivityTime(10, 100, 200);
         activities->setActivityTime(99, 1, 2);
         EXPECT_EQ(100u, feast->start_time);
         EXPECT_EQ(200u, feast->end_time);
     }},
};

TEST_F(TableClassesTest, EachFeatureTableAnswersItsKnownRows) {
    for (const TableCheck& check : kChecks) {
        SCOPED_TRACE(check.table);
        check.check();
    }
}

TEST_F(TableClassesTest, FeatureReadersLogByTheirOwnRules) {
    const std::string missing = TableBundle::path() + "/zconfig/absent.xml";
    struct Case {
        std::function<int()> load;
        const char* line;  // "" when the reader writes nothing
    };
    const Case cases[] = {
        {[&] { return GuardGodnessConfig::getInstance()->load(missing); }, "not find the guardian_goddess_info.xml"},
        {[&] { return GuideConfigTable::getInstance()->load(missing); }, "not find the newplayer.xml"},
        {[&] { return OpenAnimationConfigTable::getInstance()->load(missing); }, "not find the begin.xml"},
        {[&] { return OpenFunctionConfig::getInstance()->load(missing); }, "not find the open_function_info.xml"},
        {[&] { return NoticeInfoTable::getInstance()->load(missing); }, "not find the notice_info.xml"},
        {[&] { return HandbookConfigTable::getInstance()->load(missing); }, "not find the handbook_info.xml"},
        {[&] { return HappyTableConfig::getInstance()->load(missing); }, "not find the turntable_info.xml"},
        {[&] { return SevenDayGiftConfig::getInstance()->load(missing); }, "not find the seven_awad_info.xml"},
        {[&] { return BeautyTalkConfig::getInstance()->load(missing); }, "not find the beauty_talk.xml"},
        {[&] { return NoticeInfoTable::getInstance()->load(""); }, "Fatal: load null xml file"},
        {[&] { return qorv::AreanAwardConfigTable::getInstance()->load(missing); }, ""},
        {[&] { return DisableFuncConfig::getInstance()->load(missing); }, ""},
        {[&] { return BeautyConfigTable::getInstance()->load(missing); }, ""},
        {[&] { return ActivityConfigTable::getInstance()->load(missing); }, ""},
        {[&] { return TipsConfigTable::getInstance()->load(missing); }, ""},
    };
    for (const Case& c : cases) {
        int result = -1;
        const std::string out = capturedOutput([&] { result = c.load(); });
        EXPECT_EQ(0, result) << c.line;
        if (*c.line)
            EXPECT_NE(std::string::npos, out.find(c.line)) << out;
        else
            EXPECT_EQ("", out);
    }
    // The notice table writes no finished line; the guide table does.
    const std::string notices = TableBundle::path() + "/zconfig/notice_info.xml";
    EXPECT_EQ("", capturedOutput([&] { NoticeInfoTable::getInstance()->load(notices); }));
    const std::string guide = TableBundle::path() + "/zconfig/newplayer.xml";
    EXPECT_NE(std::string::npos, capturedOutput([&] {
                                     GuideConfigTable::getInstance()->load(guide);
                                 }).find("load \"" + guide + "\" finished."));
}

}  // namespace
