#include "Plunder.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "cocoa/CCInteger.h"
#include "DataManager.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "PlunderData.h"
#include "PlunderRoleCell.h"
#include "PreviewResult.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "PlunderSenders.h"
#include "RoleSenders.h"
#include "UserInfo.h"
#include "UserInfoLoader.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCTimerLabelTTF.h"
#include "com/ZintTableView.h"

#include <cstring>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kSceneName = "Plunder";
const char* const kLayout = "ui_ccb/plunder.ccbi";
const char* const kOwner = "Plunder";
const char* const kSheet = "ui_plunder.plist";
const char* const kSearchBackground = "plunder_inputText_bg.png";
const char* const kRefreshFrame = "common_refresh_cell.png";
const int kPageTag = 1;
const int kPageZOrder = 10;
const int kTabMenuTag = 1;
const int kFirstTabTag = 1;
const int kListFrameTag = 4;
const int kSearchHolderTag = 5;
const int kSearchPromptTag = 6;
const int kRowSizeTag = 8;
const int kSearchFontSize = 24;
const int kSearchMaxLength = 16;
const int kLoadingSeconds = 15;
const int kShieldLevel = 5;
const int kChallengeGuideStep = 47;
const float kChallengeDelay = 1.5f;
const float kSlideTime = 0.12f;
const float kSlideDelay = 0.05f;

struct LevelRange {
    int upTo, low, high;
};
const LevelRange kLevelRanges[] = {{10, 3, 10}, {20, 11, 20}, {50, 21, 50}, {100, 51, 100}};

int ownLevel() { return DataManager::getInstance()->getRoleInfo().level; }

void showLoading() { LoadingPage::getInstance()->show(kLoadingSeconds); }

void runLater(CCNode* node, float seconds, SEL_CallFunc call) {
    node->runAction(CCSequence::create(CCDelayTime::create(seconds), CCCallFunc::create(node, call), nullptr));
}

}  // namespace

CCScene* Plunder::scene() {
    Plunder* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

Plunder::Plunder()
    : BasePage(kOwner, kLayout,
               {{"m_pFreewarBtn", &m_pFreewarBtn},
                {"m_pFreewarStateBtn", &m_pFreewarStateBtn},
                {"m_pLabelTimer", &m_pLabelTimer},
                {"m_pLabelLevelRange", &m_pLabelLevelRange},
                {"m_pUserInfo", &m_pUserInfo}},
               CallbackTable<Plunder>({{"onClick", &Plunder::onClick},
                                       {"onClickSearchBtn", &Plunder::onClickSearchBtn},
                                       {"onClickFreewarBtn", &Plunder::onClickFreewarBtn},
                                       {"onClickFreewarStateBtn", &Plunder::onClickFreewarStateBtn}})) {}

Plunder::~Plunder() {
    CC_SAFE_RELEASE(m_pRows);
    CC_SAFE_RELEASE(m_pRefreshRow);
    PlunderData::getInstance()->reset();
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

std::string Plunder::getLevelRangeText(int level) {
    int low = 101, high = 500;
    for (const LevelRange& range : kLevelRanges) {
        if (level > range.upTo) continue;
        low = range.low;
        high = range.high;
        break;
    }
    return "LV" + std::to_string(low) + "-LV" + std::to_string(high);
}

CCNode* Plunder::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "UserInfo", UserInfoLoader::loader());
}

void Plunder::selectFirstTab() {
    auto* tabs = static_cast<CCTabMenu*>(getRootNode()->getChildByTag(kTabMenuTag));
    if (CCMenuItem* first = dynamic_cast<CCMenuItem*>(tabs->getChildByTag(kFirstTabTag))) tabs->setSelectedItem(first);
}

bool Plunder::onLoaded() {
    m_pRows = CCArray::create();
    m_pRows->retain();
    CCTabMenu* tabs = dynamic_cast<CCTabMenu*>(getRootNode()->getChildByTag(kTabMenuTag));
    if (!tabs || !dynamic_cast<CCLabelTTF*>(getRootNode()->getChildByTag(kSearchPromptTag))) {
        CCLogError("Plunder: %s lacks the tabs or the search prompt", kLayout);
        return false;
    }
    m_notifications.start();
    selectFirstTab();
    m_nCurrentTab = kChallengeTab;
    createEditBox();
    m_pUserInfo->setIgnoreUpdates(true);
    m_shield.bind(m_pFreewarBtn, m_pFreewarStateBtn, m_pLabelTimer, this,
                  callfuncN_selector(Plunder::onShieldTimerEnd));
    return true;
}

void Plunder::createEditBox() {
    CCNode* holder = getRootNode()->getChildByTag(kSearchHolderTag);
    CCLabelTTF* prompt = dynamic_cast<CCLabelTTF*>(getRootNode()->getChildByTag(kSearchPromptTag));
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kSearchBackground);
    if (background) background->setOpacity(0);
    m_pEditBox = CCEditBox::create(holder ? holder->getContentSize() : CCSizeZero, background);
    m_pEditBox->setFont(CCLabelTTFLoaderExt::getDefaultFontName(), kSearchFontSize);
    m_pEditBox->setFontColor(prompt->getColor());
    m_pEditBox->setPlaceholderFontColor(prompt->getColor());
    m_pEditBox->setPlaceHolder(prompt->getString());
    m_pEditBox->setMaxLength(kSearchMaxLength);
    m_pEditBox->setAnchorPoint(CCPoint(0, 0));
    m_pEditBox->setReturnType(kKeyboardReturnTypeDone);
    m_pEditBox->setDelegate(this);
    if (holder) holder->addChild(m_pEditBox);
    prompt->removeFromParentAndCleanup(true);
}

bool Plunder::offerAllowed() const { return ownLevel() >= kShieldLevel; }

void Plunder::onEnter() {
    BasePage::onEnter();
    m_pFreewarBtn->setVisible(offerAllowed());
    std::string range = m_pLabelLevelRange->getString();
    const size_t placeholder = range.find("#1#");
    // Only the first entry of the page asks the server; later ones come back from a pushed scene.
    if (placeholder == std::string::npos) return;
    range.replace(placeholder, 3, getLevelRangeText(ownLevel()));
    m_pLabelLevelRange->setString(range.c_str());
    RoleSenders::sendGetRemainingDuration();
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kChallengeGuideStep) {
        if (IBattleStarter* battles = GameServices::battles()) battles->scheduleGuideChallengeList();
        return;
    }
    runLater(this, kChallengeDelay, callfunc_selector(Plunder::requestChallengeList));
}

void Plunder::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    m_pUserInfo->refresh();
}

void Plunder::onExit() {
    BasePage::onExit();
    LoadingPage::getInstance()->hide();
}

// The waiting indicator stands from the request until its reply: while the proposed list waits its
// turn the page is the player's.
void Plunder::requestChallengeList() {
    PlunderData::getInstance()->requestChallengeList();
    showLoading();
}

void Plunder::requestList(int tab) {
    if (tab == kChallengeTab) return runLater(this, kChallengeDelay, callfunc_selector(Plunder::requestChallengeList));
    PlunderData::getInstance()->requestEnemyList();
    showLoading();
}

void Plunder::onClick(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab) return;
    m_nCurrentTab = tab->getTag();
    requestList(m_nCurrentTab);
}

void Plunder::onRefreshCellClick(CCObject* sender) {
    if (CCNode* item = dynamic_cast<CCNode*>(sender)) requestList(item->getTag());
}

void Plunder::onClickSearchBtn(CCObject*) {
    const char* text = m_pEditBox->getText();
    if (!text || !*text) {
        showMessageTips(QorvLanguage::getInstance()->getText(kEmptySearchText).c_str());
        return;
    }
    PlunderSenders::sendSearchChallengeRole(text);
    showLoading();
}

void Plunder::onClickFreewarBtn(CCObject*) { FreewarControls::offerShield(); }

void Plunder::onClickFreewarStateBtn(CCObject*) { FreewarControls::showShieldRunningTip(); }

// The offer comes back whatever the player's level once a shield has run out.
void Plunder::onShieldTimerEnd(CCNode*) { m_shield.showEnded(); }

NotificationHandlers<Plunder> Plunder::notifications() {
    return {on<kFightAgain>(&Plunder::onFightAgain),
            on<kRemainingDurations>(&Plunder::onRemainingDurations),
            on<kItemUsed>(&Plunder::onItemUsed),
            on<kChallengeListChanged>(&Plunder::onChallengeListChanged),
            on<kEnemyListChanged>(&Plunder::onEnemyListChanged),
            on<kSearchResultChanged>(&Plunder::onSearchResultChanged)};
}

void Plunder::onFightAgain() { PreviewResult::showForPreviewRole(); }

void Plunder::onRemainingDurations(engine::CCDictionary* first) {
    m_shield.showSeconds(FreewarControls::peaceSecondsOf(first), offerAllowed());
}

void Plunder::onItemUsed(engine::CCInteger*, engine::CCInteger* second) { m_shield.showItemUsed(second); }

void Plunder::onChallengeListChanged() {
    refreshRoleList(kChallengeTab);
    LoadingPage::getInstance()->hide();
}

void Plunder::onEnemyListChanged() {
    refreshRoleList(kEnemyTab);
    LoadingPage::getInstance()->hide();
}

void Plunder::onSearchResultChanged() {
    refreshRoleList(kChallengeTab);
    if (m_nCurrentTab != kChallengeTab) selectFirstTab();
    LoadingPage::getInstance()->hide();
}

void Plunder::refreshRoleList(int tab) {
    if (m_pRows->count() > 0 && m_pRows->lastObject() == m_pRefreshRow) m_pRows->removeLastObject();
    const std::vector<PreviewRoleInfo>& roles = *PlunderData::getInstance()->getRoleList();
    const std::vector<PreviewKnightInfo>& knights = *PlunderData::getInstance()->getKnightList();
    for (size_t i = 0; i < roles.size(); ++i) {
        PlunderRoleCell* row =
            i < m_pRows->count() ? dynamic_cast<PlunderRoleCell*>(m_pRows->objectAtIndex(i)) : nullptr;
        if (!row) {
            row = PlunderRoleCell::create();
            if (!row) return;
            m_pRows->addObject(row);
        }
        row->setAnchorPoint(CCPoint(0, 0));
        row->setRole(roles[i], i < knights.size() ? knights[i].getKnightInfoId() : 0);
    }
    while (m_pRows->count() > roles.size()) m_pRows->removeLastObject();
    if (m_pRefreshRow) {
        m_pRefreshItem->setTag(tab);
        m_pRows->addObject(m_pRefreshRow);
    } else {
        addRefreshCell(tab);
    }
    showRoleTable();
}

void Plunder::addRefreshCell(int tab) {
    m_pRefreshRow = CCSprite::create();
    m_pRefreshRow->retain();
    m_pRefreshRow->setTag(kRefreshRowTag);
    m_pRefreshItem = CCMenuItemImage::create();
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kRefreshFrame)) {
        m_pRefreshItem->setNormalSpriteFrame(frame);
        m_pRefreshItem->setSelectedSpriteFrame(frame);
    }
    m_pRefreshItem->setAnchorPoint(CCPoint(0, 0));
    m_pRefreshItem->setTag(tab);
    m_pRefreshItem->setTarget(this, menu_selector(Plunder::onRefreshCellClick));
    // A row's menu takes touches only inside the visible part of the list: the refresh row below
    // the frame must leave the main menu under it alone.
    CCTableViewMenu* menu = CCTableViewMenu::createWithItem(m_pRefreshItem);
    menu->setPosition(CCPointZero);
    m_pRefreshRow->addChild(menu);
    m_pRows->addObject(m_pRefreshRow);
}

void Plunder::showRoleTable() {
    if (CCNode* old = getRootNode()->getChildByTag(kTableTag)) old->removeFromParentAndCleanup(true);
    CCNode* frame = getRootNode()->getChildByTag(kListFrameTag);
    CCNode* rowSize = getRootNode()->getChildByTag(kRowSizeTag);
    if (!frame || !rowSize) return;
    ZintTableView* table = ZintTableView::create(kCCScrollViewDirectionVertical, frame->getContentSize(),
                                                 rowSize->getContentSize(), m_pRows, kCCTableViewFillTopDown);
    if (!table) return;
    table->setAnchorPoint(CCPoint(0, 0));
    table->setPosition(frame->getPosition());
    getRootNode()->addChild(table, 1, kTableTag);
    table->getTableView()->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, CCTableViewAction::kFromRight));
}
