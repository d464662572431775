#include "CopyTaskMain.h"

#include "CallbackTable.h"
#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "MessageTips.h"
#include "MonsterDlg.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

#include <cstring>
#include <string>

using namespace engine;

namespace {

const char kOwner[] = "CopyTaskMain";
const char kSheet[] = "ui_copy.plist";
const char kKnifeLayout[] = "ui_ccb/knifeaction.ccbi";
const char kLockFrame[] = "copy_monster_avatar_lock.png";
const char kDefeatFrame[] = "copy_defeat_icon.png";
const int kCopyGuideGroup = 16;
const unsigned kLockedText = 22010;
const unsigned kWonText = 22009;
enum Status { kLocked = 1, kOpen = 2, kWon = 3 };

// What tells the two modes' pages apart.
const char* sceneName(qorv::DungeonManager*) { return "CopyTaskMain"; }
const char* sceneName(EliteDungeonManager*) { return "EliteCopyTaskMain"; }

CCLayer* createMonsterDialog(qorv::DungeonManager*) { return MonsterDlg::create(); }
CCLayer* createMonsterDialog(EliteDungeonManager*) {
    CCLayer* dialog = EliteMonsterDlg::create();
    if (dialog) Notification::post<kGuideProgress>(nullptr, CCInteger::create(kCopyGuideGroup));
    return dialog;
}

// The normal copies' map opens on the normal tab; without a payload it opens on the elite tab.
void openMapPage(qorv::DungeonManager*) {
    Notification::post<kOpenTaskMapPage>(nullptr, nullptr, CCInteger::create(0));
}
void openMapPage(EliteDungeonManager*) { Notification::post<kOpenTaskMapPage>(); }

void setText(CCLabelTTF* label, const std::string& text) { label->setString(text.c_str()); }

}  // namespace

template <typename Manager>
CCScene* CopyTaskPage<Manager>::scene() {
    CCSceneBase* scene = CCSceneBase::create(sceneName(static_cast<Manager*>(nullptr)));
    if (CopyTaskPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

template <typename Manager>
CopyTaskPage<Manager>* CopyTaskPage<Manager>::create() {
    return BasePage::create<CopyTaskPage>();
}

template <typename Manager>
CopyTaskPage<Manager>::CopyTaskPage()
    : BasePage(kOwner, layoutFile(),
               {{"title", &titleTTF},
                {"exp", &expTTF},
                {"money", &moneyTTF},
                {"bouns", &bounsTTF},
                {"taskcomment", &taskComment},
                {"m_pLabelBossName", &m_pLabelBossName},
                {"placenode", &nodePalce},
                {"userinfo", &userInfoNode},
                {"m_pUserInfo", &m_pUserInfo},
                {"monstername1", &monsterNameTTF[0]},
                {"monstername2", &monsterNameTTF[1]},
                {"monstername3", &monsterNameTTF[2]},
                {"monstername4", &monsterNameTTF[3]},
                {"bossname", &monsterNameTTF[4]},
                {"attackIcon1", &m_pAttackIcons[0]},
                {"attackIcon2", &m_pAttackIcons[1]},
                {"attackIcon3", &m_pAttackIcons[2]},
                {"attackIcon4", &m_pAttackIcons[3]},
                {"attackIcon5", &m_pAttackIcons[4]}},
               CallbackTable<CopyTaskPage>({{"onClick1Monster", &CopyTaskPage::onClickMonster},
                                            {"onClick2Monster", &CopyTaskPage::onClickMonster},
                                            {"onClick3Monster", &CopyTaskPage::onClickMonster},
                                            {"onClick4Monster", &CopyTaskPage::onClickMonster},
                                            {"onClickBoss", &CopyTaskPage::onClickMonster},
                                            {"onClickMap", &CopyTaskPage::onClickMap}})) {}

template <typename Manager>
CopyTaskPage<Manager>::~CopyTaskPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

template <typename Manager>
bool CopyTaskPage<Manager>::onLoaded() {
    m_pUserInfo->setIgnoreUpdates(true);
    return true;
}

template <typename Manager>
void CopyTaskPage<Manager>::onEnter() {
    refresh();
    BasePage::onEnter();
}

template <typename Manager>
void CopyTaskPage<Manager>::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    refresh();
    m_pUserInfo->refresh();
}

template <typename Manager>
void CopyTaskPage<Manager>::refresh() {
    Manager* manager = Manager::getInstance();
    const int chapter = manager->getCurrentChapterId();
    const std::string background = manager->getMapBackground(chapter);
    if (!background.empty()) {
        CCSprite* sprite = dynamic_cast<CCSprite*>(nodePalce->getChildByTag(kBackgroundTag));
        if (!sprite && (sprite = CCSprite::create())) nodePalce->addChild(sprite, -1, kBackgroundTag);
        if (sprite) {
            m_imageLoader.loadImage(background, sprite, nullptr, nullptr);
            sprite->setAnchorPoint(CCPoint(0, 0));
        }
    }
    setText(titleTTF, manager->getChapterName(chapter));
    setText(taskComment, manager->getChapterDesc(chapter));
    for (int slot = 0; slot < kSlotCount; ++slot) setUpSlot(slot);
    setText(bounsTTF, manager->getTaskComment(kBossSlot));
    const std::pair<int, int> awards = manager->getTaskAwards(kBossSlot);
    setText(expTTF, std::to_string(awards.first));
    setText(moneyTTF, std::to_string(awards.second));
}

template <typename Manager>
void CopyTaskPage<Manager>::setUpSlot(int slot) {
    const MonsterSlotInfo info = Manager::getInstance()->getMonsterSlotInfo(slot);
    setText(monsterNameTTF[slot], info.name);
    CCNode* node = getRootNode()->getChildByTag(slot);
    if (!node) return;
    m_pAttackIcons[slot]->setVisible(info.type != 1);
    CCSprite* avatar = dynamic_cast<CCSprite*>(node->getChildByTag(kAvatarTag));
    if (!avatar && (avatar = CCSprite::create())) node->addChild(avatar, 1, kAvatarTag);
    if (avatar) {
        m_imageLoader.loadImage(slot == kBossSlot ? info.other1Path : info.iconPath, avatar, nullptr, nullptr);
        const CCSize size = node->getContentSize();
        avatar->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    setStateMark(slot, info.status);
}

template <typename Manager>
void CopyTaskPage<Manager>::setStateMark(int slot, int status) {
    CCNode* node = getRootNode()->getChildByTag(slot);
    const CCPoint at = node->getPosition();
    const CCSize size = node->getContentSize();
    const bool boss = slot == kBossSlot;
    CCSprite* mark = dynamic_cast<CCSprite*>(getRootNode()->getChildByTag(kMarkTagBase + slot));
    if (status == kOpen) {
        if (mark) mark->setVisible(false);
        if (!knifeNode && (knifeNode = createNodeFromCCBI(kKnifeLayout, this))) getRootNode()->addChild(knifeNode, 10);
        if (knifeNode) knifeNode->setPosition(boss ? CCPoint(at.x, at.y + 0.35f * size.height) : at);
        return;
    }
    if (!mark && (mark = CCSprite::create())) getRootNode()->addChild(mark, 2, kMarkTagBase + slot);
    if (!mark) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            status == kLocked ? kLockFrame : kDefeatFrame))
        mark->setDisplayFrame(frame);
    mark->setAnchorPoint(CCPoint(0.5f, 0.5f));
    mark->setRotation(status == kWon ? -30 : 0);
    const float shift = boss ? 0.4f : 0.24f;
    if (status == kWon) {
        mark->setPosition(CCPoint(at.x - shift * size.width, at.y + shift * size.height));
        mark->setVisible(true);
    } else {
        mark->setPosition(at);
        mark->setVisible(!boss);
    }
}

template <typename Manager>
void CopyTaskPage<Manager>::onClickMonster(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (Manager::getInstance()->selectTask(button->getTag())) {
        case kLocked:
            showMessageTips(QorvLanguage::getInstance()->getText(kLockedText).c_str());
            break;
        case kOpen:
            openMonsterDialog();
            break;
        case kWon:
            showMessageTips(QorvLanguage::getInstance()->getText(kWonText).c_str());
            break;
        default:
            break;
    }
}

template <typename Manager>
void CopyTaskPage<Manager>::openMonsterDialog() {
    if (CCLayer* dialog = createMonsterDialog(static_cast<Manager*>(nullptr)))
        getRootNode()->addChild(dialog, kDialogZOrder);
}

template <typename Manager>
void CopyTaskPage<Manager>::onClickMap(CCObject*) {
    openMapPage(static_cast<Manager*>(nullptr));
}

template class CopyTaskPage<qorv::DungeonManager>;
template class CopyTaskPage<EliteDungeonManager>;
