#ifndef CLASSES_DATA_CONFIGDATAMANAGER_H
#define CLASSES_DATA_CONFIGDATAMANAGER_H

#include <string>
#include <vector>

#include "CoreTableRecords.h"
#include "RowMap.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"

// The seventeen core tables, filled file by file by the start-up loader. Lookups return borrowed
// rows, or null.
class ConfigDataManager {
public:
    static ConfigDataManager* getInstance();
    static void destroyInstance();

    ConfigDataManager();
    ~ConfigDataManager();
    ConfigDataManager(const ConfigDataManager&) = delete;
    ConfigDataManager& operator=(const ConfigDataManager&) = delete;

    // The files of the start-up loader, in loading order.
    static std::vector<std::string> getConfigFileList();
    // Loads the one listed file of that name: 1 read, 0 not read.
    int loadConfigFile(const std::string& name);
    void finishLoading() { loaded_ = true; }
    bool isLoaded() const { return loaded_; }

    // Readers, given the full path: 1 when the document was read.
    int loadRoleCfgs(const std::string& path);
    int loadHeroCfgs(const std::string& path);
    int loadEquipmentCfgs(const std::string& path);
    int loadAssociationCfgs(const std::string& path);
    int loadSkillCfgs(const std::string& path);
    int loadEquipBuffCfgs(const std::string& path);
    int loadSaleItemCfgs(const std::string& path);
    int loadGameItemCfgs(const std::string& path);
    int loadAddKnightNumCfgs(const std::string& path);
    int loadExchangeCardCfgs(const std::string& path);
    int loadRechargeCfgs(const std::string& path);
    int loadTaskCfgs(const std::string& path);
    int loadMapCfgs(const std::string& path);
    int loadChapterCfgs(const std::string& path);
    int loadAwardCfgs(const std::string& path);
    int loadCardGroupCfgs(const std::string& path);
    int loadTreasureBoxCfgs(const std::string& path);

    RoleCfg* getRoleCfg(unsigned id) const { return roles_.find(id); }
    HeroCfg* getHeroCfg(unsigned id) const { return heroes_.find(id); }
    EquipmentCfg* getEquipmentCfg(unsigned id) const { return equipment_.find(id); }
    AssociationCfg* getAssociationCfg(unsigned id) const { return associations_.find(id); }
    SkillCfg* getSkillCfg(unsigned id) const { return skills_.find(id); }
    EquipBuffCfg* getEquipBuffCfg(unsigned id) const { return equipBuffs_.find(id); }
    SaleItemCfg* getSaleItemCfg(int id) const;
    GameItemCfg* getGameItemCfg(int id) const;
    ExchangeCardCfg* getExchangeCardCfg(int id) const;
    // Every offer of the app variant, in file order (autoreleased; empty when none).
    engine::CCArray* getRechargeCfgsByAppId(int appId) const;
    TaskCfg* getTaskCfg(unsigned id) const { return tasks_.find(id); }
    MapCfg* getMapCfg(unsigned id) const { return maps_.find(id); }
    ChapterCfg* getChapterCfg(unsigned id) const { return chapters_.find(id); }
    AwardCfg* getAwardCfg(unsigned id) const { return awards_.find(id); }
    const RowMap<unsigned, AwardCfg>::Index& getAwardCfgs() const { return awards_.rows(); }
    CardGroupCfg* getCardGroupCfg(unsigned id) const { return cardGroups_.find(id); }
    TreasureBoxCfg* getTreasureBoxCfg(unsigned id) const { return treasureBoxes_.find(id); }

    // Whole tables, for the pages that walk them (ascending id; the dictionaries in file order).
    const RowMap<unsigned, RoleCfg>::Index& getRoleCfgs() const { return roles_.rows(); }
    const RowMap<unsigned, EquipmentCfg>::Index& getEquipmentCfgs() const { return equipment_.rows(); }
    const RowMap<unsigned, TaskCfg>::Index& getTaskCfgs() const { return tasks_.rows(); }
    const RowMap<unsigned, MapCfg>::Index& getMapCfgs() const { return maps_.rows(); }
    const RowMap<unsigned, ChapterCfg>::Index& getChapterCfgs() const { return chapters_.rows(); }
    const RowMap<unsigned, AddKnightNumCfg>::Index& getAddKnightNumCfgs() const { return extensions_.rows(); }
    engine::CCDictionary* getSaleItemCfgs() const { return saleItems_; }
    engine::CCDictionary* getGameItemCfgs() const { return gameItems_; }

private:
    static void renewDictionary(engine::CCDictionary*& dictionary);

    bool loaded_;
    RowMap<unsigned, RoleCfg> roles_;
    RowMap<unsigned, HeroCfg> heroes_;
    RowMap<unsigned, EquipmentCfg> equipment_;
    RowMap<unsigned, AssociationCfg> associations_;
    RowMap<unsigned, SkillCfg> skills_;
    RowMap<unsigned, EquipBuffCfg> equipBuffs_;
    engine::CCDictionary* saleItems_;
    engine::CCDictionary* gameItems_;
    RowMap<unsigned, AddKnightNumCfg> extensions_;
    engine::CCDictionary* recharges_;
    RowMap<unsigned, TaskCfg> tasks_;
    RowMap<unsigned, MapCfg> maps_;
    RowMap<unsigned, ChapterCfg> chapters_;
    RowMap<unsigned, AwardCfg> awards_;
    RowMap<unsigned, CardGroupCfg> cardGroups_;
    RowMap<unsigned, TreasureBoxCfg> treasureBoxes_;
    engine::CCDictionary* exchanges_;
};

#endif
