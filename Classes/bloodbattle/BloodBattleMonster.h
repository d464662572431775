#pragma once

#include "BasePage.h"
#include "BloodBattleRunHeader.h"
#include "tools/CCAsynImageLoader.h"

class UserInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The current stage of a blood-battle run: the stars held, the run's bonuses and the stage's
// three monsters with a battle button each. Slot 1 shows the stage's third monster and slot 3 its
// first; the button tagged 1 fights the first, 2 the second, any other the third.
class BloodBattleMonster : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_monster.ccbi"; }
    static const int kSlotCount = 3;
    static const int kPictureTag = 100;

    static engine::CCScene* scene();
    static BloodBattleMonster* create() { return BasePage::create<BloodBattleMonster>(); }
    ~BloodBattleMonster() override;

    void onEnterTransitionDidFinish() override;

    void refresh();
    void showMonster(int slot, int monsterId);
    // The stage's monster that the battle button with this tag fights.
    static int monsterOfButton(int tag, int monster1, int monster2, int monster3);
    int getMode() const { return m_nMode; }

private:
    friend class ListPageSupport;
    BloodBattleMonster();

    // Each monster frame gets its picture sprite; the run's mode picks the description.
    bool onLoaded() override;

    void onClickBattleBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    int m_nMode = 1;
    BloodBattleRunHeader m_header;
    engine::CCSprite* m_pSpriteAvatarHeads[kSlotCount] = {};
    engine::CCLabelTTF* m_pLabelMonsterNames[kSlotCount] = {};
    engine::CCSprite* m_pSpriteAttackSigns[kSlotCount] = {};
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    UserInfo* m_pUserInfo = nullptr;
};
