#include <gtest/gtest.h>

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "SkillTexts.h"
#include "StrengthenSkillConfig.h"
#include "TalentSkillConfig.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TempTable.h"

namespace {

// Words of the combo texts and the tables of a small cast: knights 1 (Guan) to 4 (Ma, whose
// code 9 has no row), a weapon 11 and a horse 13, skills 501 to 504, talents and strengthen skills.
class SkillTextsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        std::vector<TableRow> words;
        const std::vector<std::pair<int, const char*>> texts = {
            {33005, "["}, {33006, "With "},     {33007, "{"},  {33008, "weapon "},   {33010, "horse "},
            {33012, "]"}, {33013, " together"}, {10090, ", "}, {33014, " attack +"}, {33015, " defence +"}};
        for (const auto& [id, text] : texts) words.push_back({{"id", std::to_string(id)}, {"comment", text}});
        ASSERT_TRUE(writeTableFile(m_dir.path() + "/zconfig/words_info.xml", tableXml(words)));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.path()});

        ConfigDataManager* tables = ConfigDataManager::getInstance();
        loadTempTable({knight(1, "Guan", 3, 1, 4), knight(2, "Liu", 5, 1, 3), knight(3, "Zhang", 4, 3, 3),
                       knight(4, "Ma", 2, 9, 2)},
                      [&](const std::string& path) { return tables->loadHeroCfgs(path); });
        loadTempTable({{{"id", "11"},
                        {"name", "Blade"},
                        {"type", "1"},
                        {"star", "2"},
                        {"compound_code", "11"},
                        {"compound_icon", "2"}},
                       {{"id", "13"}, {"name", "Steed"}, {"type", "3"}, {"star", "4"}}},
                      [&](const std::string& path) { return tables->loadEquipmentCfgs(path); });
        std::vector<TableRow> skills;
        for (int id : {501, 502, 503, 504})
            skills.push_back({{"id", std::to_string(id)}, {"name", "s" + std::to_string(id)}});
        loadTempTable(skills, [&](const std::string& path) { return tables->loadSkillCfgs(path); });
        std::vector<TableRow> talents;
        for (int level : {3, 4, 5})
            talents.push_back({{"id", std::to_string(level)},
                               {"type", "1"},
                               {"value", "3"},
                               {"skill_level", std::to_string(level)},
                               {"name", "t" + std::to_string(level)},
                               {"desc", "d"}});
        talents.push_back(
            {{"id", "9"}, {"type", "2"}, {"value", "2"}, {"skill_level", "1"}, {"name", "w"}, {"desc", "d"}});
        loadTempTable(talents, [](const std::string& path) { return TalentSkillConfig::getInstance()->load(path); });
        loadTempTable(
            {{{"id", "71"}, {"name", "Iron"}, {"desc", "+1"}}, {{"id", "72"}, {"name", "Steel"}, {"desc", "+2"}}},
            [](const std::string& path) { return StrengthenSkillConfig::getInstance()->load(path); });
    }

private:
    static TableRow knight(int id, const char* name, int star, int code, int icon) {
        return {{"id", std::to_string(id)},
                {"name", name},
                {"star", std::to_string(star)},
                {"reincarnate_code", std::to_string(code)},
                {"reincarnate_icon", std::to_string(icon)},
                {"skill_info_id_1", "503"},
                {"skill_info_id_2", "504"},
                {"stren_skill_1", "71"},
                {"stren_skill_2", "999"},
                {"stren_skill_3", "72"}};
    }
    TempDirectory m_dir;
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SkillTextsEnvironment);

const std::string kOn = "<font color=\"#A70404\">";
const std::string kOff = "</font>";

AssociationCfg combo(int type, int bonusType, int bonus) {
    AssociationCfg cfg;
    cfg.info_type = type;
    cfg.type_1 = bonusType;
    cfg.value_1 = bonus;
    return cfg;
}

TEST(SkillTexts, KnightComboShowsPresentMembersInTheActiveColour) {
    const AssociationCfg cfg = combo(1, 1, 155);
    const std::vector<uint32_t> missing = {2, 77};
    ComboMatch match;
    formatSkillComment(match, &cfg, {1, 2, 3}, &missing);
    EXPECT_EQ(match.title, "[" + kOn + "Guan" + kOff + ", " + kOn + "Liu" + kOff + ", " + kOn + "Zhang" + kOff + "]");
    EXPECT_EQ(match.comment, "With Guan, Liu, Zhang together attack +15%");
    EXPECT_EQ(match.progressComment,
              "With " + kOn + "Guan" + kOff + ", Liu, " + kOn + "Zhang" + kOff + " together attack +15%");
    EXPECT_EQ(match.unmatchedIds, std::vector<uint32_t>{77});
}

TEST(SkillTexts, MembersWithoutARowLeaveNoNameAndNoSeparator) {
    const AssociationCfg cfg = combo(1, 2, -155);
    ComboMatch match;
    formatSkillComment(match, &cfg, {1, 9}, nullptr);
    EXPECT_EQ(match.comment, "With Guan,  together defence +-15%") << "negative bonuses truncate towards zero";
    EXPECT_EQ(match.progressComment, "With " + kOn + "Guan" + kOff + ",  together defence +-15%");
    EXPECT_TRUE(match.unmatchedIds.empty());
}

TEST(SkillTexts, EquipmentComboPutsKindWordsBeforeTheNames) {
    const AssociationCfg cfg = combo(2, 0, 100);
    ComboMatch match;
    formatSkillComment(match, &cfg, {11, 13}, nullptr);
    EXPECT_EQ(match.title, "{" + kOn + "Blade" + kOff + ", " + kOn + "Steed" + kOff + "]");
    EXPECT_EQ(match.comment, "weapon Blade, horse Steed, ") << "no bonus of type 0";
}

TEST(SkillTexts, KnightSkillListPrefersTheGodSkill) {
    KnightInfo knight;
    knight.cfg = ConfigDataManager::getInstance()->getHeroCfg(1);
    knight.skill_info_id = 501;
    knight.god_skill_info_id = 502;
    std::vector<const SkillCfg*> skills = getKnightSkillList(&knight);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[1]->id, 502);
    knight.god_skill_info_id = 0;
    skills = getKnightSkillList(&knight);
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[2]->id, 504);
    EXPECT_TRUE(getKnightSkillList(nullptr).empty());
    EXPECT_EQ(getHeroCfgSkillList(knight.cfg ? static_cast<HeroCfg*>(knight.cfg) : nullptr).size(), 2u);
}

TEST(SkillTexts, TalentLevelFollowsTheBaseStar) {
    // Knight 2 goes back to knight 1 (3 stars); its reincarnate icon 3 gives talent level 3.
    KnightInfo knight;
    knight.cfg = ConfigDataManager::getInstance()->getHeroCfg(2);
    EXPECT_EQ(getBaseStar(&knight), 3);
    std::vector<SkillInfo> lines = getTalentSkillInfos(&knight);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].unlocked);
    EXPECT_FALSE(lines[1].unlocked);
    // Knight 1 has icon 4: talent level 4.
    knight.cfg = ConfigDataManager::getInstance()->getHeroCfg(1);
    lines = getTalentSkillInfos(&knight);
    EXPECT_TRUE(lines[1].unlocked);
    EXPECT_FALSE(lines[2].unlocked);
    for (const SkillInfo& line : getTalentSkillInfos(knight.cfg)) EXPECT_FALSE(line.unlocked) << line.name;
    // Knight 4's code names no row: base star 0, no talent rows of value 0.
    EXPECT_EQ(getBaseStar(ConfigDataManager::getInstance()->getHeroCfg(4)), 0);
    // The weapon's own code: base star 2, talent kind 2.
    const CardCfg* blade = ConfigDataManager::getInstance()->getEquipmentCfg(11);
    EXPECT_EQ(getBaseStar(blade), 2);
    ASSERT_EQ(getTalentSkillInfos(blade).size(), 1u);
    EXPECT_EQ(getBaseStar(ConfigDataManager::getInstance()->getEquipmentCfg(13)), 0) << "compound code 0";
}

TEST(SkillTexts, StrengthenLinesOfAKnightOutsideTheLineupAreLocked) {
    KnightInfo knight;
    knight.id = 7;
    knight.cfg = ConfigDataManager::getInstance()->getHeroCfg(3);
    const std::vector<SkillInfo> lines = getStrengthenSkillInfos(&knight);
    ASSERT_EQ(lines.size(), 2u) << "a strengthen skill without a row is left out";
    EXPECT_EQ(lines[1].name, "Steel");
    for (const SkillInfo& line : lines) EXPECT_FALSE(line.unlocked);
    EXPECT_EQ(getStrengthenSkillInfos(ConfigDataManager::getInstance()->getEquipmentCfg(11)).size(), 0u);
}

}  // namespace
