#pragma once

#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

class UserInfo;
namespace engine {
class CCLabelTTF;
class CCScene;
class CCSprite;
}  // namespace engine
namespace qorv {
class DungeonManager;
}
class EliteDungeonManager;

// One copy chapter of a mode: its name, description and map, its five fights (four monsters and
// the boss) with their avatars and marks (open, locked, won), the boss's rewards and the player's
// information bar. A tap on an open fight opens its monster dialog; the map button goes back to the
// copy maps. Everything shown comes from the mode's progress each time the page is entered.
template <typename Manager>
class CopyTaskPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/copyboss.ccbi"; }
    static const int kSlotCount = 5;
    static const int kBossSlot = 4;
    static const int kBackgroundTag = 100;
    static const int kAvatarTag = 1;
    static const int kMarkTagBase = 70;
    static const int kDialogZOrder = 11;

    static engine::CCScene* scene();
    // Null, with a log line, when the layout cannot be read or lacks one of the members.
    static CopyTaskPage* create();
    ~CopyTaskPage() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onClickMonster(engine::CCObject* sender);
    void onClickMap(engine::CCObject* sender);

    engine::CCNode* getKnifeNode() const { return knifeNode; }
    engine::CCLabelTTF* getTitleLabel() const { return titleTTF; }
    engine::CCLabelTTF* getCommentLabel() const { return taskComment; }
    engine::CCLabelTTF* getBossCommentLabel() const { return bounsTTF; }
    engine::CCLabelTTF* getExpLabel() const { return expTTF; }
    engine::CCLabelTTF* getMoneyLabel() const { return moneyTTF; }
    engine::CCLabelTTF* getMonsterNameLabel(int slot) const { return monsterNameTTF[slot]; }
    engine::CCSprite* getAttackIcon(int slot) const { return m_pAttackIcons[slot]; }

private:
    friend class ListPageSupport;
    CopyTaskPage();

    bool onLoaded() override;
    void refresh();
    void setUpSlot(int slot);
    void setStateMark(int slot, int status);
    void openMonsterDialog();

    engine::CCLabelTTF* titleTTF = nullptr;
    engine::CCLabelTTF* expTTF = nullptr;
    engine::CCLabelTTF* moneyTTF = nullptr;
    engine::CCLabelTTF* bounsTTF = nullptr;
    engine::CCLabelTTF* monsterNameTTF[kSlotCount] = {};
    engine::CCLabelTTF* taskComment = nullptr;
    engine::CCLabelTTF* m_pLabelBossName = nullptr;
    engine::CCNode* nodePalce = nullptr;
    engine::CCNode* userInfoNode = nullptr;
    engine::CCNode* knifeNode = nullptr;
    engine::CCSprite* m_pAttackIcons[kSlotCount] = {};
    CCAsynImageLoader m_imageLoader;
    UserInfo* m_pUserInfo = nullptr;
};

using CopyTaskMain = CopyTaskPage<qorv::DungeonManager>;
using EliteCopyTaskMain = CopyTaskPage<EliteDungeonManager>;
