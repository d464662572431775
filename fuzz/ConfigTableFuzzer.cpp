// Configuration tables: the input is the plain text of a table. Enciphered with the table key it
// is read by every core-table reader and every feature table, and as the forbidden-words list;
// the bytes as they stand go through the decipher as a damaged file would.
#include "BeautyConfigTable.h"
#include "BeautyTalkConfig.h"
#include "BlackWords.h"
#include "BloodBattleBuffConfig.h"
#include "BloodBattleConfig.h"
#include "BossMessageConfig.h"
#include "ChatConfig.h"
#include "ConfigDataManager.h"
#include "ConversationModel.h"
#include "DisableFuncConfig.h"
#include "DungeonChapterConfigTable.h"
#include "DungeonMapConfigTable.h"
#include "DungeonTaskConfigTable.h"
#include "FuzzKeys.h"
#include "FuzzSupport.h"
#include "GodSkillUpLevelTable.h"
#include "GuardGodnessConfig.h"
#include "GuideConfigTable.h"
#include "HandbookConfigTable.h"
#include "HappyTableConfig.h"
#include "MailConfigTable.h"
#include "MonsterConfigTable.h"
#include "NoticeInfoTable.h"
#include "OpenAnimationConfigTable.h"
#include "OpenFunctionConfig.h"
#include "QorvLanguage.h"
#include "SeptBattleMessageConfig.h"
#include "SeptBossConfig.h"
#include "SeptChapterConfig.h"
#include "SeptConfig.h"
#include "SeptEventConfig.h"
#include "SeptTaskConfig.h"
#include "SeptTechnologyConfig.h"
#include "SeptWarBuffConfig.h"
#include "SeptWarPointConfig.h"
#include "SettingConfigTable.h"
#include "SevenDayGiftConfig.h"
#include "StrategyConfigTable.h"
#include "StrengthenSkillConfig.h"
#include "TableCipher.h"
#include "TableFile.h"
#include "TalentSkillConfig.h"
#include "TipsConfigTable.h"
#include "WorldBossConfig.h"
#include "ActivityConfigTable.h"
#include "AreanAwardConfigTable.h"

#define FEATURE_TABLES(X)              \
    X(ActivityConfigTable)             \
    X(qorv::AreanAwardConfigTable)     \
    X(BeautyConfigTable)               \
    X(BeautyTalkConfig)                \
    X(BloodBattleBuffConfig)           \
    X(BloodBattleConfig)               \
    X(SeptBossMessageConfig)           \
    X(ChatConfig)                      \
    X(ConversationModel)               \
    X(DisableFuncConfig)               \
    X(qorv::DungeonChapterConfigTable) \
    X(qorv::DungeonMapConfigTable)     \
    X(qorv::DungeonTaskConfigTable)    \
    X(GodSkillUpLevelTable)            \
    X(GuardGodnessConfig)              \
    X(GuideConfigTable)                \
    X(HandbookConfigTable)             \
    X(HappyTableConfig)                \
    X(qorv::MailConfigTable)           \
    X(qorv::MonsterConfigTable)        \
    X(NoticeInfoTable)                 \
    X(OpenAnimationConfigTable)        \
    X(OpenFunctionConfig)              \
    X(SeptBattleMessageConfig)         \
    X(SeptBossConfig)                  \
    X(SeptChapterConfig)               \
    X(SeptConfig)                      \
    X(SeptEventConfig)                 \
    X(SeptTaskConfig)                  \
    X(SeptTechnologyConfig)            \
    X(SeptWarBuffConfig)               \
    X(SeptWarPointConfig)              \
    X(SettingConfigTable)              \
    X(SevenDayGiftConfig)              \
    X(StrategyConfigTable)             \
    X(StrengthenSkillConfig)           \
    X(TalentSkillConfig)               \
    X(TipsConfigTable)                 \
    X(WorldBossConfig)

namespace {

TableCipher* cipher = nullptr;

void readCoreTables(const std::string& path) {
    ConfigDataManager core;
    using Reader = int (ConfigDataManager::*)(const std::string&);
    for (Reader reader :
         {&ConfigDataManager::loadRoleCfgs, &ConfigDataManager::loadHeroCfgs, &ConfigDataManager::loadEquipmentCfgs,
          &ConfigDataManager::loadAssociationCfgs, &ConfigDataManager::loadSkillCfgs,
          &ConfigDataManager::loadEquipBuffCfgs, &ConfigDataManager::loadSaleItemCfgs,
          &ConfigDataManager::loadGameItemCfgs, &ConfigDataManager::loadAddKnightNumCfgs,
          &ConfigDataManager::loadExchangeCardCfgs, &ConfigDataManager::loadRechargeCfgs,
          &ConfigDataManager::loadTaskCfgs, &ConfigDataManager::loadMapCfgs, &ConfigDataManager::loadChapterCfgs,
          &ConfigDataManager::loadAwardCfgs, &ConfigDataManager::loadCardGroupCfgs,
          &ConfigDataManager::loadTreasureBoxCfgs})
        (core.*reader)(path);
    core.getRechargeCfgsByAppId(1);
}

void readFeatureTables(const std::string& path) {
#define LOAD_TABLE(name) name::getInstance()->load(path);
    FEATURE_TABLES(LOAD_TABLE)
#undef LOAD_TABLE
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cipher = new TableCipher(fuzzsupport::kTableKey);
    setConfigFileCipher(cipher);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string plain(reinterpret_cast<const char*>(data), size);
    const std::string enciphered = cipher->encipher(plain);
    const std::string path =
        fuzzsupport::writeInput(reinterpret_cast<const uint8_t*>(enciphered.data()), enciphered.size(), "table.xml");
    fuzzsupport::InputPool pool;
    readCoreTables(path);
    readFeatureTables(path);
    BlackWordsFilter words;
    words.load(path.c_str());
    words.contains("fuzz text \xE4\xB8\xAD");
    QorvLanguage::formatText(plain.c_str(), {"one", nullptr, "three"});

    const std::string raw = fuzzsupport::writeInput(data, size, "raw.xml");
    readTableFile(raw, kTableSilent, [](tinyxml2::XMLElement*) {});
    return 0;
}
