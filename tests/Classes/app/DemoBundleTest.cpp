#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "CCScheduler.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "testsupport/DemoBundle.h"
#include "DropInfoData.h"
#include "FileCryptoUtility.h"
#include "HandbookConfigTable.h"
#include "QorvLanguage.h"
#include "RandomNameGenerator.h"
#include "SelectHeroPage.h"
#include "SkillTexts.h"
#include "StartupTableLoader.h"
#include "brel.pb.h"
#include "ios/CDOpenALSupport.h"
#include "platform/CCImage.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TestPaths.h"

namespace {

using engine::CCObject;

class Finished : public CCObject {
public:
    void onLoaded(CCObject*) { done = true; }
    bool done = false;
};

// The plain text of an enciphered bundle file.
std::string deciphered(const std::string& name) {
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(
        engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str()).c_str(), "rb", &size);
    unsigned char* plain = nullptr;
    unsigned long length = 0;
    const int ok = bytes ? FileCryptoUtility::getInstance()->decrypt(bytes, size, &plain, &length) : 0;
    delete[] bytes;
    std::string text = ok ? std::string(reinterpret_cast<char*>(plain), length) : "";
    delete[] plain;
    return text;
}

// Runs the start-up list of tables to its end; false when it does not end.
bool loadStartupTables() {
    engine::CCScheduler scheduler;
    Finished scene;
    StartupTableLoader* loader = StartupTableLoader::create();
    loader->start(&scheduler, &scene, callfuncO_selector(Finished::onLoaded));
    for (unsigned frame = 0; frame <= loader->getTotal() + 1 && !scene.done; ++frame) scheduler.update(1.0f / 30);
    return scene.done;
}

// The ids of the rows of an enciphered table of the bundle, in file order.
std::vector<unsigned> rowIds(const std::string& table) {
    static const std::regex row("<row id=\"([0-9]+)\"");
    const std::string text = deciphered("zconfig/" + table);
    std::vector<unsigned> ids;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it)
        ids.push_back(unsigned(std::stoul((*it)[1])));
    return ids;
}

TEST(DemoBundleTest, StartupListLoadsWithoutAnErrorAndTheRowsAgree) {
    useDemoBundle();
    testing::internal::CaptureStderr();
    const bool loaded = loadStartupTables();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded) << log;
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    EXPECT_EQ(log.find("can't"), std::string::npos) << log;

    ConfigDataManager* tables = ConfigDataManager::getInstance();
    for (unsigned id = 1; id <= 10; ++id) EXPECT_NE(tables->getRoleCfg(id), nullptr) << "level " << id;
    ASSERT_NE(tables->getHeroCfg(1001), nullptr);
    EXPECT_EQ(tables->getHeroCfg(1001)->name, "Arthur");
    for (unsigned id = 1001; id <= 1012; ++id) {
        const HeroCfg* knight = tables->getHeroCfg(id);
        ASSERT_NE(knight, nullptr) << id;
        EXPECT_NE(tables->getSkillCfg(knight->skill_info_id_1), nullptr) << "the skill of knight " << id;
    }
    for (unsigned id = 4001; id <= 4012; ++id) EXPECT_NE(tables->getEquipmentCfg(id), nullptr) << id;
    ASSERT_FALSE(tables->getTaskCfgs().empty());
    for (const auto& task : tables->getTaskCfgs()) {
        const ChapterCfg* chapter = tables->getChapterCfg(task.second->chapter_id);
        ASSERT_NE(chapter, nullptr) << "the chapter of task " << task.first;
        EXPECT_NE(tables->getMapCfg(chapter->map_id), nullptr) << "the map of chapter " << chapter->id;
    }
    EXPECT_NE(tables->getGameItemCfg(5001), nullptr);
    EXPECT_NE(tables->getSaleItemCfg(6001), nullptr);
    EXPECT_NE(tables->getAwardCfg(1), nullptr);
    EXPECT_NE(DropInfoData::getInstance()->getDropData(1), nullptr);
    EXPECT_EQ(QorvLanguage::getInstance()->getText(1), "Welcome to the demo realm");
    EXPECT_FALSE(QorvLanguage::getInstance()->getErrorText(1).empty());
}

// Every icon and picture the card and item tables name is in the bundle: a missing one leaves its
// card or icon empty wherever a player meets it (the award scene, the bag, the line-up, the lists).
TEST(DemoBundleTest, EveryPictureTheCardAndItemTablesNameIsInTheBundle) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    std::vector<std::pair<std::string, std::string>> named;  // the row, the picture's path
    auto addCard = [&](const std::string& row, const CardCfg* cfg) {
        ASSERT_NE(cfg, nullptr) << row;
        for (const std::string* path : {&cfg->icon_path, &cfg->pic_path, &cfg->other1_path})
            named.emplace_back(row, *path);
    };
    for (unsigned id : rowIds("knight_info.xml")) addCard("knight " + std::to_string(id), tables->getHeroCfg(id));
    for (unsigned id : rowIds("skill_info.xml")) addCard("skill " + std::to_string(id), tables->getSkillCfg(id));
    for (unsigned id : rowIds("equip_buff_info.xml"))
        addCard("equipment buff " + std::to_string(id), tables->getEquipBuffCfg(id));
    for (const auto& row : tables->getEquipmentCfgs()) addCard("equipment " + std::to_string(row.first), row.second);
    for (unsigned id : rowIds("item_info.xml")) {
        const GameItemCfg* item = tables->getGameItemCfg(int(id));
        ASSERT_NE(item, nullptr) << "item " << id;
        named.emplace_back("item " + std::to_string(id), item->icon_path);
        named.emplace_back("item " + std::to_string(id), item->card_path);
    }
    namespace fs = std::filesystem;
    unsigned checked = 0;
    for (const auto& [row, path] : named) {
        // A row that names no picture of a kind leaves its number empty or 0.
        const std::string stem = fs::path(path).stem().stem().string();
        if (stem.empty() || stem == "0") continue;
        EXPECT_TRUE(fs::exists(fs::path(TestPaths::demoBundle()) / path)) << row << ": " << path;
        ++checked;
    }
    EXPECT_GT(checked, 200u) << "the knights, equipment, skills and items name their pictures";
}

// Each item shows a picture of its own: two goods of the item table drawn alike would be told
// apart by their names alone (the clan shop's banner, seal and horn were all the healing potion).
TEST(DemoBundleTest, NoTwoItemsShareAPicture) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    std::map<std::string, unsigned> owner;
    for (unsigned id : rowIds("item_info.xml")) {
        const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(int(id));
        ASSERT_NE(item, nullptr) << "item " << id;
        const auto [first, added] = owner.emplace(item->icon_path, id);
        EXPECT_TRUE(added) << "items " << first->second << " and " << id << " both show " << item->icon_path;
    }
    EXPECT_GT(owner.size(), 5u);
}

// The demo's combo words join into lines with one space between words, whether a knight combo
// closes its list of names or an equipment combo its list of pieces before the bonus.
TEST(DemoBundleTest, TheComboWordsJoinWithSingleSpaces) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    struct Case {
        int type;
        std::vector<uint32_t> members;
        const char* comment;
    } const cases[] = {
        {1, {1001, 1002}, "With Arthur, Lancelot in the line-up: attack +10%"},
        {2, {2003}, "weapon Knight's Blade, attack +10%"},
    };
    for (const Case& c : cases) {
        AssociationCfg combo;
        combo.info_type = c.type;
        combo.type_1 = 1;
        combo.value_1 = 100;
        ComboMatch match;
        formatSkillComment(match, &combo, c.members, nullptr);
        EXPECT_EQ(match.comment, c.comment);
    }
}

// Every combo of the demo's tables reads as a player sees it on a card: each member it names is a
// row of the tables and its bonus is a real figure (Galahad's read "horse Wooden Shield, attack +0%").
TEST(DemoBundleTest, EveryComboNamesItsMembersAndARealBonus) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const std::vector<unsigned> ids = rowIds("association_info.xml");
    ASSERT_GT(ids.size(), 5u);
    for (unsigned id : ids) {
        const AssociationCfg* combo = tables->getAssociationCfg(id);
        ASSERT_NE(combo, nullptr) << id;
        std::vector<uint32_t> members;
        for (int member : combo->info_values) {
            if (member <= 0) continue;
            const bool known = combo->info_type == 1 ? tables->getHeroCfg(unsigned(member)) != nullptr
                                                     : tables->getEquipmentCfg(unsigned(member)) != nullptr;
            EXPECT_TRUE(known) << combo->name << " names " << member;
            members.push_back(uint32_t(member));
        }
        ComboMatch match;
        formatSkillComment(match, combo, members, nullptr);
        EXPECT_EQ(match.comment.find("+0%"), std::string::npos) << combo->name << ": " << match.comment;
    }
}

// The bug report's contact lines read on one line as the dialog shows them: an "@" of a words text
// is a line break, so an e-mail address written there broke in two.
TEST(DemoBundleTest, TheBugReportsContactLinesReadWhole) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    for (unsigned id : {99946u, 99947u}) {
        const std::string text = QorvLanguage::getInstance()->getText(id);
        EXPECT_NE(text.find("demo-realm.example"), std::string::npos) << id << ": " << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << id << ": " << text;
    }
}

// Every refusal the demo world can answer with reads as words: a result code without a row in the
// error table shows the player "error ret:" and the number (the clan war's award did).
TEST(DemoBundleTest, EveryResultTheDemoWorldAnswersHasItsWords) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    static const std::regex result("brel::(RET_[A-Z_]+)");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TestPaths::sourceDir() + "/tools/devserver")) {
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), result), end; it != end; ++it) names.insert((*it)[1]);
    }
    ASSERT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        const google::protobuf::EnumValueDescriptor* value = brel::RET_descriptor()->FindValueByName(name);
        ASSERT_NE(value, nullptr) << name;
        if (value->number() == brel::RET_OK) continue;
        EXPECT_NE(QorvLanguage::getInstance()->getErrorText(value->number()), "") << name << " " << value->number();
    }
}

// The tables the client reads when a page first asks for them. A file the bundle lacks leaves its
// table empty without a word, so the page shows nothing where a row belongs.
const char* const kOnDemandTables[] = {
    "activity_info.xml",
    "arena_award_info.xml",
    "beauty_info.xml",
    "beauty_talk.xml",
    "begin.xml",
    "boss_talk.xml",
    "dead_battle_buff_info.xml",
    "dead_battle_info.xml",
    "disable_function_info.xml",
    "dungeon_chapter_info.xml",
    "dungeon_info.xml",
    "dungeon_map_info.xml",
    "god_skill_uplevel.xml",
    "guardian_goddess_info.xml",
    "handbook_info.xml",
    "helper_info.xml",
    "login_words_info.xml",
    "mail_info.xml",
    "monster_info.xml",
    "newplayer.xml",
    "notice_info.xml",
    "open_function_info.xml",
    "player_talk.xml",
    "primary_dead_battle_buff_info.xml",
    "primary_dead_battle_info.xml",
    "primary_dungeon_chapter_info.xml",
    "primary_dungeon_info.xml",
    "primary_dungeon_map_info.xml",
    "sept.xml",
    "sept_battle_messsage_info.xml",
    "sept_boss_message_info.xml",
    "sept_chapter_info.xml",
    "sept_event_info.xml",
    "sept_task_info.xml",
    "sept_tech.xml",
    "sept_tech_boss.xml",
    "sept_war_base.xml",
    "sept_war_buff.xml",
    "set_info.xml",
    "seven_awad_info.xml",
    "stren_skill_info.xml",
    "talent_skill_info.xml",
    "tips_info.xml",
    "turntable_info.xml",
    "world_boss_info.xml",
    "world_boss_message_info.xml",
};

TEST(DemoBundleTest, EveryTableReadOnDemandIsInTheBundle) {
    useDemoBundle();
    for (const char* table : kOnDemandTables) {
        const std::string text = deciphered(std::string("zconfig/") + table);
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS) << table;
        EXPECT_NE(document.RootElement(), nullptr) << table << " is missing or does not decipher";
    }
}

TEST(DemoBundleTest, NameListsAreEncipheredWithAByteOrderMark) {
    useDemoBundle();
    for (const char* name : {"zconfig/name.lst", "zconfig/surnname.lst"}) {
        const std::string text = deciphered(name);
        ASSERT_GT(text.size(), 3u) << name;
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << name;
        EXPECT_EQ(text.back(), ',') << name << ": the last entry ends with its separator";
    }
}

// Every name the hero page's dice can make is one the page accepts: within the name box's length,
// in the letters of the game's language.
TEST(DemoBundleTest, EveryNameTheDiceMakesFitsTheHeroNameBox) {
    useDemoBundle();
    const std::vector<std::string> surnames = RandomNameGenerator::parseList(deciphered("zconfig/surnname.lst"));
    const std::vector<std::string> names = RandomNameGenerator::parseList(deciphered("zconfig/name.lst"));
    ASSERT_FALSE(surnames.empty());
    ASSERT_FALSE(names.empty());
    const std::regex letters("[A-Za-z]+");
    for (const std::string& surname : surnames)
        for (const std::string& given : names) {
            const std::string name = surname + given;
            EXPECT_TRUE(std::regex_match(name, letters)) << name;
            EXPECT_LE(name.size(), size_t(SelectHeroPage::kMaxNameCharacters)) << name;
        }
}

TEST(DemoBundleTest, EverySoundOfTheSoundTableDecodes) {
    const std::filesystem::path sounds = TestPaths::demoBundle() + "/sound";
    unsigned count = 0;
    for (const auto& file : std::filesystem::directory_iterator(sounds)) {
        audio::ios::CDAudioData data;
        EXPECT_TRUE(audio::ios::CDGetOpenALAudioData(file.path().string(), &data)) << file.path();
        EXPECT_EQ(data.frequency, 22050) << file.path();
        EXPECT_GT(data.size, 22050 * 2 / 10) << file.path() << ": at least a tenth of a second";
        ++count;
    }
    EXPECT_EQ(count, 33u) << "the sound table names 33 files";
}

TEST(DemoBundleTest, ImagesWithTheMineSuffixDecodeByContent) {
    useDemoBundle();
    const struct {
        const char* name;
        int width, height;
    } images[] = {{"mainresource/icon/knight/1001.png.mine", 96, 96},
                  {"mainresource/pic/knight/1001.jpg.mine", 320, 480},
                  {"mainresource/bg_start.jpg", 640, 960}};
    for (const auto& expected : images) {
        engine::CCImage image;
        const std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(expected.name);
        ASSERT_TRUE(image.initWithImageFile(path.c_str(), engine::CCImage::kFmtUnKnown)) << expected.name;
        EXPECT_EQ(image.getWidth(), expected.width) << expected.name;
        EXPECT_EQ(image.getHeight(), expected.height) << expected.name;
    }
}

// The SDK's panels load their pictures by name from its resource folder: every name its sources
// spell is in the demo bundle, or the panel draws without its background, logo or fields.
TEST(DemoBundleTest, EveryPictureTheSdkNamesIsInItsResourceFolder) {
    namespace fs = std::filesystem;
    const std::regex picture("\"([A-Za-z0-9_]+\\.png)\"");
    std::set<std::string> names;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(TestPaths::sourceDir()) / "TulmFramework")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), picture), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    EXPECT_GT(names.size(), 40u) << "the login, recovery, assistant and pay panels name their pictures";
    const fs::path folder = fs::path(TestPaths::demoBundle()) / "harnviksdkresources.bundle";
    for (const std::string& name : names) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

// The attribute of each row of an enciphered table of the bundle, by the row's id.
std::map<std::string, std::string> rowAttributes(const std::string& table, const char* attribute) {
    const std::string text = deciphered("zconfig/" + table);
    tinyxml2::XMLDocument document;
    std::map<std::string, std::string> values;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return values;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row"))
        values[row->Attribute("id")] = row->Attribute(attribute) ? row->Attribute(attribute) : "";
    return values;
}

// The elite copies' boss rows tell of the boss the player fights there, by its name.
TEST(DemoBundleTest, TheEliteBossTextNamesItsBoss) {
    useDemoBundle();
    const auto types = rowAttributes("primary_dungeon_info.xml", "type");
    const auto comments = rowAttributes("primary_dungeon_info.xml", "comment");
    const auto foes = rowAttributes("primary_dungeon_info.xml", "complete_val");
    const auto monsters = rowAttributes("monster_info.xml", "name");
    unsigned bosses = 0;
    for (const auto& [id, type] : types) {
        if (type != "2") continue;
        ASSERT_EQ(monsters.count(foes.at(id)), 1u) << "the boss of elite copy " << id;
        EXPECT_NE(comments.at(id).find(monsters.at(foes.at(id))), std::string::npos)
            << "elite copy " << id << ": " << comments.at(id);
        ++bosses;
    }
    EXPECT_GE(bosses, 2u);
}

// Each hero a new player may pick has a knight combo of its own that names the hero among its
// members: none shows a combo of other knights (they all showed Arthur's and Lancelot's).
TEST(DemoBundleTest, EachSelectableHeroHasAComboOfItsOwn) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    std::set<int> combos;
    for (int i = 0; i < SelectHeroPage::kHeroCount; ++i) {
        const int id = SelectHeroPage::heroId(i);
        const HeroCfg* hero = tables->getHeroCfg(unsigned(id));
        ASSERT_NE(hero, nullptr) << id;
        const AssociationCfg* combo = tables->getAssociationCfg(unsigned(hero->association_info_id_1));
        ASSERT_NE(combo, nullptr) << hero->name;
        EXPECT_EQ(combo->info_type, 1) << hero->name;
        EXPECT_NE(std::find(combo->info_values.begin(), combo->info_values.end(), id), combo->info_values.end())
            << hero->name << " shows " << combo->name;
        EXPECT_TRUE(combos.insert(combo->id).second) << hero->name << " shares " << combo->name;
    }
}

// Every card of the knight table that has a knight combo is among that combo's members: the old
// knights showed Arthur's "Round Table" or Percival's "Grail Quest" as if those were theirs.
TEST(DemoBundleTest, EveryKnightComboNamesTheCardThatShowsIt) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const std::vector<unsigned> knights = rowIds("knight_info.xml");
    ASSERT_GE(knights.size(), 12u);
    for (unsigned id : knights) {
        const HeroCfg* hero = tables->getHeroCfg(id);
        ASSERT_NE(hero, nullptr) << id;
        for (int comboId : {hero->association_info_id_1, hero->association_info_id_2, hero->association_info_id_3,
                            hero->association_info_id_4, hero->association_info_id_5}) {
            const AssociationCfg* combo = comboId ? tables->getAssociationCfg(unsigned(comboId)) : nullptr;
            if (!combo || combo->info_type != 1) continue;
            EXPECT_EQ(std::count(combo->info_values.begin(), combo->info_values.end(), int(id)), 1)
                << hero->name << " shows " << combo->name;
        }
    }
}

// A knight the handbook files under a faction shows that faction on his card (the handbook's Qun
// filter showed Galahad, whose card said Wu).
TEST(DemoBundleTest, TheHandbooksKnightsStandUnderTheirCardsFaction) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    ASSERT_EQ(HandbookConfigTable::getInstance()->load("zconfig/handbook_info.xml"), 1);
    // Handbook subtype -> the faction of the knight's card: Shu, Wei, Wu, Qun.
    const std::map<int, int> factionOf = {{1, 1}, {2, 2}, {3, 3}, {10, 4}};
    int knights = 0;
    for (const auto& [subtype, faction] : factionOf)
        for (const HandbookCfg* row : HandbookConfigTable::getInstance()->getHandbookCfgsBySubtype(subtype)) {
            const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(row->value_1));
            ASSERT_NE(hero, nullptr) << row->name;
            EXPECT_EQ(hero->faction, faction) << row->name;
            ++knights;
        }
    EXPECT_GT(knights, 0);
}

// An equipment card's value reads with what it raises: the award card and the card's block wrote
// "45(45)" while the words of the value types were missing.
TEST(DemoBundleTest, EveryEquipmentValueTypeHasItsWords) {
    useDemoBundle();
    ASSERT_TRUE(loadStartupTables());
    std::set<int> types;
    for (const auto& row : ConfigDataManager::getInstance()->getEquipmentCfgs()) types.insert(row.second->value_type);
    for (int type = 1; type <= 16; ++type) types.insert(type);
    for (int type : types) {
        const std::string comment = CardAttributeUnit::getEquipmentValueComment(type, 450);
        EXPECT_TRUE(std::any_of(comment.begin(), comment.end(), [](char c) { return std::isalpha(c); }))
            << "value type " << type << ": " << comment;
    }
}

}  // namespace
