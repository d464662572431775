#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BattleHeroInfo.h"
#include "BattleSideInfo.h"
#include "PreviewKnightInfo.h"
#include "PreviewRoleInfo.h"
#include "cocoa/CCObject.h"

namespace engine {
class CCDictionary;
}
namespace google {
namespace protobuf {
template <typename T>
class RepeatedPtrField;
}
}  // namespace google
namespace out_base {
class BattleKnight;
class BattleMonster;
class BattleRole;
}  // namespace out_base

// The one battle that is about to be played or was just played: both sides, their heroes, the
// outcome, the rewards and which result dialog follows (the result kind).
class BattleDataModel : public engine::CCObject {
public:
    using Heroes = google::protobuf::RepeatedPtrField<out_base::BattleKnight>;
    using TextPair = std::pair<std::string, std::string>;
    struct AwardInfo {
        uint32_t cardId = 0;
        uint32_t cardType = 0;
        uint32_t itemId = 0;
        uint32_t itemCount = 0;
    };

    static BattleDataModel* getInstance();
    ~BattleDataModel() override;

    // Clears the outcome, the award, the reward lines, the extras and the boss values; keeps the
    // result kind, the tips, the previews, the sides, the heroes and the task flag.
    void reset();

    void setRet(int ret) { m_ret = ret; }
    int getRet() const { return m_ret; }
    void setIsWin(bool isWin) { m_isWin = isWin; }
    bool isWin() const { return m_isWin; }
    void setResultKind(int kind) { m_resultKind = kind; }
    int getResultKind() const { return m_resultKind; }
    void setAwardName(const std::string& name) { m_awardName = name; }
    const std::string& getAwardName() const { return m_awardName; }
    void setTaskFlag(bool flag) { m_taskFlag = flag; }
    bool getTaskFlag() const { return m_taskFlag; }
    void setBossMode(int mode) { m_bossMode = mode; }
    int getBossMode() const { return m_bossMode; }
    void setDamage(uint32_t damage) { m_damage = damage; }
    uint32_t getDamage() const { return m_damage; }
    void setBossHp(uint32_t hp) { m_bossHp = hp; }
    uint32_t getBossHp() const { return m_bossHp; }
    void setBossMaxHp(uint32_t hp) { m_bossMaxHp = hp; }
    uint32_t getBossMaxHp() const { return m_bossMaxHp; }
    void setIsDouble(bool isDouble) { m_isDouble = isDouble; }
    bool isDouble() const { return m_isDouble; }
    void setIsDeadBattle(bool isDeadBattle) { m_isDeadBattle = isDeadBattle; }
    bool isDeadBattle() const { return m_isDeadBattle; }

    // Stores the dropped card or item; its display name becomes the award name when the player
    // holds it.
    void setAward(uint32_t cardId, uint32_t cardType, uint32_t itemId, uint32_t itemCount);
    // A new autoreleased award dictionary of the stored drop.
    engine::CCDictionary* getAwardDictionary() const;
    const AwardInfo& getAwardInfo() const { return m_award; }
    // The dropped card or item is now the player's.
    bool hasAward() const;

    void setExpText(const TextPair& text);
    void setMoneyText(const TextPair& text);
    TextPair getExpText() const { return {m_expText, m_expTip}; }
    TextPair getMoneyText() const { return {m_moneyText, m_moneyTip}; }

    void setPreviewRole(const PreviewRoleInfo& role) { m_previewRole = role; }
    PreviewRoleInfo getPreviewRole() const { return m_previewRole; }
    void setPreviewKnight(const PreviewKnightInfo& knight);
    const PreviewKnightInfo& getPreviewKnight() const { return m_previewKnight; }

    void setOwnRole(const out_base::BattleRole& role);
    void setOpponentRole(const out_base::BattleRole& role);
    void setOpponentMonster(const out_base::BattleMonster& monster);
    void setOwnHeroes(const Heroes& heroes);
    void setOpponentHeroes(const Heroes& heroes);
    const BattleSideInfo& getOwn() const { return m_own; }
    const BattleSideInfo& getOpponent() const { return m_opponent; }
    const std::vector<BattleHeroInfo>& getOwnHeroes() const { return m_ownHeroes; }
    const std::vector<BattleHeroInfo>& getOpponentHeroes() const { return m_opponentHeroes; }

    // Named extra values of a battle kind; null key or value changes nothing.
    void setExtra(engine::CCObject* value, const char* key);
    engine::CCObject* getExtra(const char* key) const;

private:
    BattleDataModel() = default;

    static void fillHeroes(std::vector<BattleHeroInfo>& target, const Heroes& heroes);

    int m_ret = -1;
    bool m_isWin = false;
    AwardInfo m_award;
    int m_resultKind = 0;
    std::string m_awardName;
    std::string m_expText;
    std::string m_moneyText;
    std::string m_expTip;
    std::string m_moneyTip;
    PreviewRoleInfo m_previewRole;
    PreviewKnightInfo m_previewKnight;
    BattleSideInfo m_own;
    BattleSideInfo m_opponent;
    std::vector<BattleHeroInfo> m_ownHeroes;
    std::vector<BattleHeroInfo> m_opponentHeroes;
    bool m_taskFlag = false;
    engine::CCDictionary* m_pExtras = nullptr;
    int m_bossMode = 0;
    uint32_t m_damage = 0;
    uint32_t m_bossHp = 0;
    uint32_t m_bossMaxHp = 0;
    bool m_isDouble = false;
    bool m_isDeadBattle = false;
};
