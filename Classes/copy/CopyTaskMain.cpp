#include "CopyTaskMain.h"

#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "MessageTips.h"
#include "MonsterDlg.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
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
const char* const kMonsterNames[] = {"monstername1", "monstername2", "monstername3", "monstername4", "bossname"};
const char* const kAttackIcons[] = {"attackIcon1", "attackIcon2", "attackIcon3", "attackIcon4", "attackIcon5"};
const char* const kMonsterSelectors[] = {"onClick1Monster", "onClick2Monster", "onClick3Monster", "onClick4Monster",
                                         "onClickBoss"};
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
    if (dialog)
        NotificationManager::getInstance()->postNotification(kGuideProgress, nullptr,
                                                             CCInteger::create(kCopyGuideGroup));
    return dialog;
}

// The normal copies' map opens on the normal tab; without a payload it opens on the elite tab.
void openMapPage(qorv::DungeonManager*) {
    NotificationManager::getInstance()->postNotification(kOpenTaskMapPage, nullptr, nullptr, CCInteger::create(0));
}
void openMapPage(EliteDungeonManager*) { NotificationManager::getInstance()->postNotification(kOpenTaskMapPage); }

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
    CopyTaskPage* page = new CopyTaskPage();
    if (!page->init()) {
        CCLog("%s: %s cannot be read or lacks one of its members", kOwner, layoutFile());
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

template <typename Manager>
CopyTaskPage<Manager>::~CopyTaskPage() {
    for (CCLabelTTF* label : {titleTTF, expTTF, moneyTTF, bounsTTF, taskComment, m_pLabelBossName})
        CC_SAFE_RELEASE(label);
    for (CCLabelTTF* label : monsterNameTTF) CC_SAFE_RELEASE(label);
    for (CCSprite* icon : m_pAttackIcons) CC_SAFE_RELEASE(icon);
    CC_SAFE_RELEASE(nodePalce);
    CC_SAFE_RELEASE(userInfoNode);
    CC_SAFE_RELEASE(m_pUserInfo);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

template <typename Manager>
bool CopyTaskPage<Manager>::init() {
    if (!CCLayer::init()) return false;
    rootNode = createNodeFromCCBI(layoutFile(), this);
    if (!rootNode || !bound()) return false;
    addChild(rootNode);
    m_pUserInfo->setIgnoreUpdates(true);
    return true;
}

template <typename Manager>
bool CopyTaskPage<Manager>::bound() const {
    for (CCLabelTTF* label : monsterNameTTF)
        if (!label) return false;
    for (CCSprite* icon : m_pAttackIcons)
        if (!icon) return false;
    return titleTTF && expTTF && moneyTTF && bounsTTF && taskComment && m_pLabelBossName && nodePalce && userInfoNode &&
           m_pUserInfo;
}

template <typename Manager>
bool CopyTaskPage<Manager>::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "title") return bindCCBMember(titleTTF, node, kOwner, name);
    if (member == "exp") return bindCCBMember(expTTF, node, kOwner, name);
    if (member == "money") return bindCCBMember(moneyTTF, node, kOwner, name);
    if (member == "bouns") return bindCCBMember(bounsTTF, node, kOwner, name);
    if (member == "taskcomment") return bindCCBMember(taskComment, node, kOwner, name);
    if (member == "m_pLabelBossName") return bindCCBMember(m_pLabelBossName, node, kOwner, name);
    if (member == "placenode") return bindCCBMember(nodePalce, node, kOwner, name);
    if (member == "userinfo") return bindCCBMember(userInfoNode, node, kOwner, name);
    if (member == "m_pUserInfo") return bindCCBMember(m_pUserInfo, node, kOwner, name);
    for (int i = 0; i < kSlotCount; ++i) {
        if (member == kMonsterNames[i]) return bindCCBMember(monsterNameTTF[i], node, kOwner, name);
        if (member == kAttackIcons[i]) return bindCCBMember(m_pAttackIcons[i], node, kOwner, name);
    }
    return false;
}

template <typename Manager>
SEL_MenuHandler CopyTaskPage<Manager>::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    for (const char* selector : kMonsterSelectors)
        if (std::strcmp(name, selector) == 0) return menu_selector(CopyTaskPage::onClickMonster);
    if (std::strcmp(name, "onClickMap") == 0) return menu_selector(CopyTaskPage::onClickMap);
    return nullptr;
}

template <typename Manager>
extension::SEL_CCControlHandler CopyTaskPage<Manager>::onResolveCCBCCControlSelector(CCObject*, const char*) {
    return nullptr;
}

template <typename Manager>
void CopyTaskPage<Manager>::onEnter() {
    refresh();
    CCLayer::onEnter();
}

template <typename Manager>
void CopyTaskPage<Manager>::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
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
    CCNode* node = rootNode->getChildByTag(slot);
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
    CCNode* node = rootNode->getChildByTag(slot);
    const CCPoint at = node->getPosition();
    const CCSize size = node->getContentSize();
    const bool boss = slot == kBossSlot;
    CCSprite* mark = dynamic_cast<CCSprite*>(rootNode->getChildByTag(kMarkTagBase + slot));
    if (status == kOpen) {
        if (mark) mark->setVisible(false);
        if (!knifeNode && (knifeNode = createNodeFromCCBI(kKnifeLayout, this))) rootNode->addChild(knifeNode, 10);
        if (knifeNode) knifeNode->setPosition(boss ? CCPoint(at.x, at.y + 0.35f * size.height) : at);
        return;
    }
    if (!mark && (mark = CCSprite::create())) rootNode->addChild(mark, 2, kMarkTagBase + slot);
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
        rootNode->addChild(dialog, kDialogZOrder);
}

template <typename Manager>
void CopyTaskPage<Manager>::onClickMap(CCObject*) {
    openMapPage(static_cast<Manager*>(nullptr));
}

template class CopyTaskPage<qorv::DungeonManager>;
template class CopyTaskPage<EliteDungeonManager>;
