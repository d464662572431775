#include "testsupport/LineupTestTables.h"

#include <gtest/gtest.h>

#include "BeautyConfigTable.h"
#include "ConfigDataManager.h"
#include "out_base.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TempTable.h"

namespace {

TableRow knight(int id, const char* name, int faction, int star, int association1, int association2, int skill1,
                int skill2) {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"star", std::to_string(star)},
            {"max_level", "20"},
            {"faction", std::to_string(faction)},
            {"init_min_attack", "100"},
            {"init_max_attack", "200"},
            {"init_min_defend", "40"},
            {"init_max_defend", "80"},
            {"reincarnate_code", std::to_string(id)},
            {"association_info_id_1", std::to_string(association1)},
            {"association_info_id_2", std::to_string(association2)},
            {"skill_info_id_1", std::to_string(skill1)},
            {"skill_info_id_2", std::to_string(skill2)}};
}

TableRow equipment(int id, const char* name, int type, int star) {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"type", std::to_string(type)},
            {"star", std::to_string(star)},
            {"compound_code", std::to_string(id)},
            {"value_type", "1"},
            {"value", "20"},
            {"value_growth", "2"},
            {"max_level", "20"}};
}

TableRow association(int id, const char* name, int type, std::vector<int> members, int bonusType, int bonus) {
    TableRow row = {{"id", std::to_string(id)},
                    {"name", name},
                    {"info_type", std::to_string(type)},
                    {"type_1", std::to_string(bonusType)},
                    {"value_1", std::to_string(bonus)}};
    for (size_t i = 0; i < members.size(); ++i)
        row.push_back({"info_value_" + std::to_string(i + 1), std::to_string(members[i])});
    return row;
}

TableRow skill(int id, int target, int faction, int type1, int value1, int type2, int value2) {
    return {{"id", std::to_string(id)},
            {"name", "s" + std::to_string(id)},
            {"target_type", std::to_string(target)},
            {"target_faction", std::to_string(faction)},
            {"type_1", std::to_string(type1)},
            {"value_1", std::to_string(value1)},
            {"type_2", std::to_string(type2)},
            {"value_2", std::to_string(value2)}};
}

class LineupTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        std::vector<TableRow> words;
        const std::vector<std::pair<int, const char*>> texts = {
            {43104, "#1# joins"}, {43105, "Attack "},   {43106, "Defence "},
            {43107, "Weapon "},   {43108, "Armour "},   {43109, "Horse "},
            {43110, "Book "},     {43111, "Combo "},    {43112, ": "},
            {43113, "attack +"},  {43114, "defence +"}, {43157, "#1# takes the place"},
            {10001, "attack "},   {33019, "Next:"},     {33020, " #1# ways"},
            {10072, "two"},       {33021, "level #1#"}, {33022, "level #1# friends #2#"},
            {33023, "vip #1#"},   {33024, "no level"},  {33025, "no friends"},
            {33026, "no vip"},    {31004, "#1#* #2#"},  {31005, "#1#* #2#, young"},
            {31008, "Wei"},       {31009, "Shu"},       {10080, "weapon"},
            {10059, "horse"}};
        for (const auto& [id, text] : texts) words.push_back({{"id", std::to_string(id)}, {"comment", text}});
        ASSERT_TRUE(writeTableFile(m_dir.path() + "/zconfig/words_info.xml", tableXml(words)));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.path()});

        ConfigDataManager* tables = ConfigDataManager::getInstance();
        loadTempTable({knight(1, "Guan", 1, 3, 3001, 3002, 501, 0), knight(2, "Liu", 2, 3, 3001, 3005, 501, 503),
                       knight(3, "Zhang", 3, 4, 3003, 3004, 502, 0), knight(4, "Ma", 2, 2, 0, 0, 503, 0),
                       knight(5, "Pang", 1, 1, 0, 0, 0, 0)},
                      [&](const std::string& path) { return tables->loadHeroCfgs(path); });
        loadTempTable({equipment(11, "Blade", 1, 3), equipment(12, "Axe", 1, 3), equipment(13, "Steed", 3, 3)},
                      [&](const std::string& path) { return tables->loadEquipmentCfgs(path); });
        loadTempTable({association(3001, "Oath", 1, {1, 2}, 1, 155), association(3002, "Edge", 2, {11}, 1, 50),
                       association(3003, "Brothers", 1, {3, 4}, 2, 100), association(3004, "Ride", 2, {13, 12}, 2, 30),
                       association(3005, "Twins", 1, {1, 1}, 0, 0)},
                      [&](const std::string& path) { return tables->loadAssociationCfgs(path); });
        loadTempTable({skill(501, 1, 2, 1, 150, 0, 0), skill(502, 1, 5, 2, 100, 0, 0), skill(503, 2, 2, 1, 150, 0, 0),
                       skill(504, 1, 1, 1, 200, 2, 50)},
                      [&](const std::string& path) { return tables->loadSkillCfgs(path); });
        loadTempTable({{{"id", "1"}, {"level", "1"}, {"max_slot_size", "3"}},
                       {{"id", "5"}, {"level", "5"}, {"max_slot_size", "3"}},
                       {{"id", "10"}, {"level", "10"}, {"max_slot_size", "4"}},
                       {{"id", "30"}, {"level", "30"}, {"max_slot_size", "4"}}},
                      [&](const std::string& path) { return tables->loadRoleCfgs(path); });
        loadTempTable(
            {{{"id", "1"}, {"add_knight_size", "1"}, {"needed_role_level", "20"}, {"needed_friend_size", "5"}}},
            [&](const std::string& path) { return tables->loadAddKnightNumCfgs(path); });
        std::vector<TableRow> beauties;
        for (int k = 1; k <= 4; ++k)
            beauties.push_back({{"id", std::to_string(800 + k)},
                                {"buff_type", std::to_string(k)},
                                {"buff_init", "0"},
                                {"buff_growth", "1"},
                                {"hierarchy1", "b"}});
        loadTempTable(beauties, [](const std::string& path) { return BeautyConfigTable::getInstance()->load(path); });
    }

private:
    TempDirectory m_dir;
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new LineupTablesEnvironment);

}  // namespace

out_base::Knight knightCard(uint32_t id, uint32_t infoId, uint32_t skill, uint32_t godSkill) {
    out_base::Knight message;
    message.set_id(id);
    message.set_level(1);
    message.set_knight_info_id(infoId);
    if (skill) message.set_skill_info_id(skill);
    if (godSkill) message.set_god_skill_info_id(godSkill);
    return message;
}

out_base::Equipment equipmentCard(uint32_t id, uint32_t infoId, uint32_t level) {
    out_base::Equipment message;
    message.set_id(id);
    message.set_level(level);
    message.set_equipment_info_id(infoId);
    return message;
}
