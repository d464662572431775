#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "VipStatus.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_VipStatus;
}
namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class GameItemCfg;

// The VIP level and VIP shop tables, and the player's VIP status: points, the last daily gift, how
// often each VIP offer was bought and the sale window of the VIP shop's second tab. The player's
// VIP level itself is the role's `vip`.
class VipModel {
public:
    // One thing a level's daily gift or a shop offer holds: 1 gold, 2 money, 3 knight card,
    // 4 equipment card, 5 item, 6 drop pack; type 0 is an empty slot.
    struct AwardUnit {
        int32_t type = 0;
        int32_t value = 0;
        int32_t size = 0;
    };

    // How an award shows: its icon, its caption and the card frame over the icon (cards only).
    struct AwardShowInfo {
        std::string icon;
        std::string name;
        std::string frame;
    };

    class VipCfg : public engine::CCObject {
    public:
        static VipCfg* create();

        uint32_t id = 0;
        uint32_t needRecharge = 0;
        int32_t energyCount = 0;
        int32_t physicalCount = 0;
        int32_t arenaCount = 0;
        int32_t arenaCoolDown = 0;
        int32_t lootRate = 0;
        int32_t plunderEnemyCount = 0;
        int32_t deadBattleBuff = 0;
        int32_t roleAlkDef = 0;
        int32_t donateCount = 0;
        int32_t physicalExtra = 0;
        int32_t slotExtra = 0;
        int32_t freeResetDungeonCount = 0;
        int32_t maxCardSize = 0;
        int32_t rougeCount = 0;
        int32_t lovePillesCount = 0;
        int32_t gauntletCount = 0;
        int32_t battleTokenCount = 0;
        std::string desc;
        std::vector<AwardUnit> awards;
    };

    class VipShopItemCfg : public engine::CCObject {
    public:
        static VipShopItemCfg* create();

        uint32_t id = 0;
        uint32_t tag = 0;
        uint32_t vipLevel = 0;
        int32_t priceType = 0;
        int32_t srcPrice = 0;
        int32_t newPrice = 0;
        int32_t maxBuyCount = 0;
        std::string title;
        std::string desc;
        std::string iconPath;
        std::vector<AwardUnit> awards;
    };

    static VipModel* getInstance();
    static void destroyInstance();

    // Both tables through the search paths; a table that cannot be read stays empty.
    void loadConfig();
    bool loadVipInfo(const char* path);
    bool loadVipStoreInfo(const char* path);

    VipCfg* getVipCfg(uint32_t level) const;
    // Every level row in ascending id (autoreleased).
    engine::CCArray* getVipCfgs() const;

    // The privileges of the player's VIP row; 0 when the level has no row.
    int getEnergyCount() const;
    int getPhysicalCount() const;
    int getDonateCount() const;
    int getRougeCount() const;
    int getLovePillesCount() const;
    int getGauntletCount() const;
    int getBattleTokenCount() const;
    int getRoleAlkDef() const;
    // The attack and defence bonus of a VIP level; 0 for a level without a row.
    int getRoleAttackDefenceExtra(int vip) const;
    int getPhysicalExtra() const;
    // The extra daily uses the player's level grants for an item of that configuration.
    int getItemExtraUseCount(const GameItemCfg* item) const;
    // The same by item type, for a given VIP level.
    int getItemExtraUseCountOfType(uint32_t level, int itemType) const;

    int getVipShopItemCountByTag(uint32_t tag) const;
    VipShopItemCfg* getVipShopItemCfgByTag(uint32_t tag, uint32_t index) const;

    const VipStatus& getStatus() const { return m_status; }
    uint32_t getTotalPoints() const { return m_status.getTotalPoints(); }
    uint64_t getDailyGiftRewardTime() const { return m_status.getDailyGiftRewardTime(); }
    // 0 for an offer never bought.
    uint32_t getBuyCount(uint32_t id) const { return m_status.getBuyCount(id); }
    uint64_t getShopStartTime() const { return m_shopStartTime; }
    uint64_t getShopEndTime() const { return m_shopEndTime; }
    void setShopTime(uint64_t start, uint64_t end);

    // Stores the fields the reply carries and posts the status (kVipStatusChanged); a failed reply
    // changes nothing.
    bool updateVipStatus(const brel::S2C_VipStatus& message);
    // Forgets the player's values (not the tables).
    void resetStatus();

    static AwardShowInfo getAwardShowInfo(const AwardUnit& award);
    // The one-line text of a reward dictionary ("gold", "money", "knights", "equipments", "items").
    static std::string getAwardListText(engine::CCDictionary* rewards);

private:
    VipModel();
    ~VipModel();
    void clearVipCfgs();
    void clearShopItemCfgs();
    const VipCfg* playerRow() const;

    std::map<uint32_t, VipCfg*> m_vipCfgs;
    std::map<uint32_t, VipShopItemCfg*> m_shopItemCfgs;
    std::map<uint32_t, std::list<uint32_t>> m_shopItemIdsByTag;
    VipStatus m_status;
    uint64_t m_shopStartTime = 0;
    uint64_t m_shopEndTime = 0;
};
