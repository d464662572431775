#include "RankPage.h"

#include "ArenaDataManager.h"
#include "BeautyDataManager.h"
#include "BeautyTopRankItem.h"
#include "BloodBattleDataManager.h"
#include "BloodBattleTopRankItem.h"
#include "CallbackTable.h"
#include "LevelRankItem.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RankArenaLinks.h"
#include "RankDataManager.h"
#include "SceneManager.h"
#include "ArenaSenders.h"
#include "BeautySenders.h"
#include "BloodBattleSenders.h"
#include "RankSenders.h"
#include "SeptRankItem.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "RankMainPage";
const char* const kTabNormal = "top_rank_tab_normal_btn.png";
const char* const kTabSelected = "top_rank_tab_selected_btn.png";
const CCSize kCellSize(624, 150);
const int kRequestTimeout = 15;
const int kTabFontSize = 32;
const ccColor3B kSelectedColour = {60, 1, 1};
const ccColor3B kNormalColour = {255, 221, 164};

// What each kind of ranking needs: its tab's text, the notification of its reply and its row's
// layout.
struct KindInfo {
    unsigned titleText;
    int notification;
    const char* rowLayout;
};

const KindInfo kKinds[RankMainPage::kKindCount] = {
    {920580, kArenaRankingChanged, "ui_ccb/rank_list_info.ccbi"},
    {920581, kLevelRankingChanged, "ui_ccb/role_level_list_item.ccbi"},
    {920582, kBeautyRankingChanged, "ui_ccb/beauty_top_rank_item.ccbi"},
    {920583, kBloodBattleRankingChanged, "ui_ccb/blood_top_rank_item.ccbi"},
    {920584, kSeptRankingChanged, "ui_ccb/sept_rank_list_item.ccbi"},
};

bool isKind(int kind) { return kind >= 1 && kind <= RankMainPage::kKindCount; }

size_t storedCount(int kind) {
    switch (kind) {
        case kccTopRankType_arean:
            return ArenaDataManager::getInstance()->getRankingList()->size();
        case kccTopRankType_level:
            return RankDataManager::getInstance()->getRoleLevelRankList().size();
        case kccTopRankType_love:
            return BeautyDataManager::getInstance()->getRankRoleInfoList().size();
        case kccTopRankType_famous_general:
            return BloodBattleDataManager::getInstance()->getRankRoleInfoList()->size();
        case kccTopRankType_sept:
            return RankDataManager::getInstance()->getSeptRankList().size();
        default:
            return 0;
    }
}

CCTableViewItem* createRow(int kind, CCAsynImageLoader* loader) {
    const char* layout = kKinds[kind - 1].rowLayout;
    if (kind == kccTopRankType_arean) return RankArenaLinks::makeRow(layout, loader);
    TopRankItem* row = nullptr;
    if (kind == kccTopRankType_level) row = LevelRankItem::createWithCCBI(layout);
    if (kind == kccTopRankType_love) row = BeautyTopRankItem::createWithCCBI(layout);
    if (kind == kccTopRankType_famous_general) row = BloodBattleTopRankItem::createWithCCBI(layout);
    if (kind == kccTopRankType_sept) row = SeptRankItem::createWithCCBI(layout);
    if (row) row->setImageLoader(loader);
    return row;
}

void colourTab(CCMenuItem* item, const ccColor3B& colour) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(item->getChildByTag(RankMainPage::kTabLabelTag)))
        label->setColor(colour);
}

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

}  // namespace

CCScene* RankMainPage::scene() { return BasePage::scene<RankMainPage>(kOwner); }

// The kinds' tables in the order of the kinds.
RankMainPage::RankMainPage()
    : BasePage(kOwner, layoutFile(),
               {{"m_pTableMenuNode", &m_pTableMenuNode},
                {"m_pAreanTableView", &m_pTableView[kccTopRankType_arean - 1]},
                {"m_pLevelTableView", &m_pTableView[kccTopRankType_level - 1]},
                {"m_pBeautyTableView", &m_pTableView[kccTopRankType_love - 1]},
                {"m_pFamousGeneralTableView", &m_pTableView[kccTopRankType_famous_general - 1]},
                {"m_pSeptTableView", &m_pTableView[kccTopRankType_sept - 1]}},
               CallbackTable<RankMainPage>({{"onClickLeftBtn", &RankMainPage::onClickLeftBtn},
                                            {"onClickRightBtn", &RankMainPage::onClickRightBtn}})) {}

int RankMainPage::notificationOf(int kind) { return isKind(kind) ? kKinds[kind - 1].notification : 0; }

// Each kind's table reloads on its reply.
NotificationHandlers<RankMainPage> RankMainPage::notifications() {
    std::vector<NotificationHandler<RankMainPage>> handlers;
    for (int kind = 1; kind <= kKindCount; ++kind)
        handlers.push_back(onId<RankMainPage>(kKinds[kind - 1].notification,
                                              [kind](RankMainPage& page) { page.reloadKindTable(kind); }));
    return NotificationHandlers<RankMainPage>(std::move(handlers));
}

RankMainPage::~RankMainPage() { CC_SAFE_RELEASE(m_pTabs); }

bool RankMainPage::onLoaded() {
    buildTabBar();
    m_currentKind = kccTopRankType_arean;
    for (CCTableViewExt* table : m_pTableView) {
        table->m_pExtDelegate = this;
        table->m_tCellSize = kCellSize;
    }
    return true;
}

void RankMainPage::buildTabBar() {
    CC_SAFE_RELEASE(m_pTabs);
    m_pTabs = CCArray::create();
    m_pTabs->retain();
    for (int kind = 1; kind <= kKindCount; ++kind)
        addTab(QorvLanguage::getInstance()->getText(kKinds[kind - 1].titleText).c_str(), kind, kind == 1);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kTabNormal);
    const CCSize frameSize = frame ? frame->getRect().size : CCSize(0, 0);
    m_pTabStrip =
        ZintTableView::create(kCCScrollViewDirectionHorizontal, m_pTableMenuNode->getContentSize(),
                              CCSize(frameSize.width + 2, frameSize.height), m_pTabs, kCCTableViewFillTopDown);
    m_pTabStrip->setPosition(CCPoint(0, 0));
    m_pTableMenuNode->addChild(m_pTabStrip);
}

void RankMainPage::addTab(const char* title, int kind, bool selected) {
    CCMenuItemImage* item = CCMenuItemImage::create();
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (CCSpriteFrame* normal = frames->spriteFrameByName(kTabNormal)) item->setNormalSpriteFrame(normal);
    if (CCSpriteFrame* chosen = frames->spriteFrameByName(kTabSelected)) item->setSelectedSpriteFrame(chosen);
    item->setTarget(this, menu_selector(RankMainPage::onTabClicked));
    item->setAnchorPoint(CCPoint(0, 0));
    item->setTag(kind);

    ZintMenu* menu = ZintMenu::create(item, nullptr);
    menu->setContentSize(item->getContentSize());
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(0, 0));
    m_pTabs->addObject(menu);

    CCLabelTTF* label = CCLabelTTF::create(title, CCLabelTTFLoaderExt::getDefaultFontName(), kTabFontSize);
    label->setHorizontalAlignment(kCCTextAlignmentCenter);
    label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    if (selected) item->selected();
    label->setColor(selected ? kSelectedColour : kNormalColour);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = item->getContentSize();
    label->setPosition(CCPoint(size.width / 2, size.height / 2));
    item->addChild(label, 0, kTabLabelTag);
}

// A scene parameter of 1 to 5 opens that kind; any other value is taken as none.
void RankMainPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    CCInteger* param = dynamic_cast<CCInteger*>(SceneManager::getInstance()->getSceneParam1());
    if (param && isKind(param->getValue())) {
        m_currentKind = param->getValue();
        showTable(m_currentKind);
        if (CCMenuItem* item = findTabItem(m_currentKind)) selectTab(item);
        sendRankRequest();
    } else {
        ArenaSenders::sendGetRanking();
        showTable(m_currentKind);
    }
    showLoading();
}

void RankMainPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCTableViewExt* RankMainPage::getTableView(int kind) const { return isKind(kind) ? m_pTableView[kind - 1] : nullptr; }

CCMenuItem* RankMainPage::findTabItem(int kind) const {
    for (unsigned i = 0; m_pTabs && i < m_pTabs->count(); ++i) {
        CCNode* menu = static_cast<CCNode*>(m_pTabs->objectAtIndex(i));
        CCArray* children = menu->getChildren();
        if (!children || children->count() == 0) continue;
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(0));
        if (item && item->getTag() == kind) return item;
    }
    return nullptr;
}

void RankMainPage::selectTab(CCMenuItem* item) {
    item->selected();
    colourTab(item, kSelectedColour);
    unselectOtherTabs(item);
}

void RankMainPage::unselectOtherTabs(CCMenuItem* item) {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        CCMenuItem* other = findTabItem(kind);
        if (!other || other == item) continue;
        other->unselected();
        colourTab(other, kNormalColour);
    }
}

void RankMainPage::onTabClicked(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    if (!item || item->getTag() == m_currentKind) {
        // A tap leaves a menu item unselected: the chosen tab stays shown as chosen.
        if (item) item->selected();
        return;
    }
    m_currentKind = item->getTag();
    selectTab(item);
    sendRankRequest();
    showTable(m_currentKind);
}

void RankMainPage::sendRankRequest() {
    switch (m_currentKind) {
        case kccTopRankType_arean:
            ArenaSenders::sendGetRanking();
            break;
        case kccTopRankType_level:
            RankSenders::sendRoleLevelRankSort();
            break;
        case kccTopRankType_love:
            BeautySenders::sendBeautyRankSort();
            break;
        case kccTopRankType_famous_general:
            BloodBattleSenders::sendDeadBattleSort();
            break;
        case kccTopRankType_sept:
            RankSenders::sendGetSeptSort();
            break;
        default:
            break;
    }
}

void RankMainPage::showTable(int kind) {
    for (CCTableViewExt* table : m_pTableView) table->setVisible(false);
    if (CCTableViewExt* table = getTableView(kind)) table->setVisible(true);
}

void RankMainPage::reloadKindTable(int kind) {
    CCTableViewExt* table = getTableView(kind);
    table->m_uRowCount = unsigned(storedCount(kind));
    table->reloadData();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

// A table of a kind that is not on screen is rebuilt too: its rows are of its own kind.
CCTableViewItem* RankMainPage::createTableViewItem(CCTableViewExt* table, unsigned int) {
    for (int kind = 1; kind <= kKindCount; ++kind)
        if (m_pTableView[kind - 1] == table) return createRow(kind, &m_imageLoader);
    return nullptr;
}

void RankMainPage::onClickLeftBtn(CCObject*) {
    if (m_pTabStrip) CCTableViewExt::scrollByCells(m_pTabStrip->getTableView(), -1, true, 0.25f);
}

void RankMainPage::onClickRightBtn(CCObject*) {
    if (m_pTabStrip) CCTableViewExt::scrollByCells(m_pTabStrip->getTableView(), 1, true, 0.25f);
}
