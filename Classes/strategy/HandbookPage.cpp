#include "HandbookPage.h"

#include <algorithm>
#include <string>

#include "HandBookDataManager.h"
#include "HandbookCell.h"
#include "HandbookConfigTable.h"
#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SenderWrapper.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_handbook.plist";
const CCSize kCellSize(622, 144);

// The subtypes of each tab's filters; the first filter is the whole tab.
const std::vector<std::vector<int>> kKnightFilters = {{1, 2, 3, 10}, {1}, {3}, {2}, {10}};
const std::vector<std::vector<int>> kEquipFilters = {{4, 5, 6, 7}, {4}, {5}, {6}, {7}};
const std::vector<std::vector<int>> kSkillFilters = {{8, 9}, {8}, {9}, {9}, {9}};

template <size_t N>
bool bindButton(CCMenuItem* (&buttons)[N], const char* const (&names)[N], const std::string& member, CCNode* node,
                bool& bound) {
    for (size_t i = 0; i < N; ++i)
        if (member == names[i]) return bound = bindCCBMember(buttons[i], node, "HandbookPage", names[i]), true;
    return false;
}

}  // namespace

HandbookPage::~HandbookPage() {
    for (CCMenuItem* button : m_pTabBtn) CC_SAFE_RELEASE(button);
    for (CCMenuItem* button : m_pHeroTabBtn) CC_SAFE_RELEASE(button);
    for (CCMenuItem* button : m_pEquipTabBtn) CC_SAFE_RELEASE(button);
    for (CCMenuItem* button : m_pSkillTabBtn) CC_SAFE_RELEASE(button);
    CC_SAFE_RELEASE(m_pHeroMenu);
    CC_SAFE_RELEASE(m_pEquipMenu);
    CC_SAFE_RELEASE(m_pSkillMenu);
    CC_SAFE_RELEASE(m_pTableViewExt);
    m_imageLoader.cancelAll();
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

HandbookPage* HandbookPage::create() { return ListPageSupport::create<HandbookPage>(); }

CCScene* HandbookPage::scene() { return ListPageSupport::scene<HandbookPage>("HandbookPage"); }

bool HandbookPage::init() {
    if (!CCLayer::init()) return false;
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewExt || !m_pHeroMenu || !m_pEquipMenu || !m_pSkillMenu) return false;
    addChild(root);
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    return true;
}

void HandbookPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kHandbookChanged});
    if (m_pTabBtn[m_nTab]) m_pTabBtn[m_nTab]->selected();
    updateTabs();
    SenderWrapper::getInstance()->sendGetHandbook();
    reloadList();
}

void HandbookPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool HandbookPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    static const char* const kTabNames[kTabs] = {"m_pHeroTabMenuItem", "m_pEquipTabMenuItem", "m_pSkillTabMenuItem"};
    static const char* const kHeroNames[kFilters] = {"m_pHeroTab_all", "m_pHeroTab_shuguo", "m_pHeroTab_wuguo",
                                                     "m_pHeroTab_weiguo", "m_pHeroTab_qunxiong"};
    static const char* const kEquipNames[kFilters] = {"m_pEquipTab_all", "m_pEquipTab_weapon", "m_pEquipTab_armor",
                                                      "m_pEquipTab_horse", "m_pEquipTab_book"};
    static const char* const kSkillNames[3] = {"m_pSkillTab_all", "m_pSkillTab_hero", "m_pSkillTab_equip"};
    bool bound = false;
    if (bindButton(m_pTabBtn, kTabNames, member, node, bound) ||
        bindButton(m_pHeroTabBtn, kHeroNames, member, node, bound) ||
        bindButton(m_pEquipTabBtn, kEquipNames, member, node, bound) ||
        bindButton(m_pSkillTabBtn, kSkillNames, member, node, bound))
        return bound;
    if (member == "m_pHeroMenu") return bindCCBMember(m_pHeroMenu, node, "HandbookPage", name);
    if (member == "m_pEquipMenu") return bindCCBMember(m_pEquipMenu, node, "HandbookPage", name);
    if (member == "m_pSkillMenu") return bindCCBMember(m_pSkillMenu, node, "HandbookPage", name);
    if (member == "m_pTableViewExt") return bindCCBMember(m_pTableViewExt, node, "HandbookPage", name);
    return false;
}

SEL_MenuHandler HandbookPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickTabMenu") return menu_selector(HandbookPage::onClickTabMenu);
    if (selector == "onClickFilterTab") return menu_selector(HandbookPage::onClickFilterTab);
    if (selector == "onClickBackBtn") return menu_selector(HandbookPage::onClickBackBtn);
    return nullptr;
}

CCMenu* HandbookPage::getFilterMenu(int tab) const {
    return tab == kccHandbookTabMenu_hero ? m_pHeroMenu : tab == kccHandbookTabMenu_equip ? m_pEquipMenu : m_pSkillMenu;
}

void HandbookPage::updateTabs() {
    for (CCMenuItem* button : m_pHeroTabBtn)
        if (button) button->unselected();
    for (CCMenuItem* button : m_pEquipTabBtn)
        if (button) button->unselected();
    for (CCMenuItem* button : m_pSkillTabBtn)
        if (button) button->unselected();
    m_pHeroMenu->setVisible(m_nTab == kccHandbookTabMenu_hero);
    m_pEquipMenu->setVisible(m_nTab == kccHandbookTabMenu_equip);
    m_pSkillMenu->setVisible(m_nTab != kccHandbookTabMenu_hero && m_nTab != kccHandbookTabMenu_equip);
    CCMenuItem* selected = nullptr;
    if (m_nTab == kccHandbookTabMenu_hero)
        selected = m_pHeroTabBtn[std::clamp(m_nFilter, 0, kFilters - 1)];
    else if (m_nTab == kccHandbookTabMenu_equip)
        selected = m_pEquipTabBtn[std::clamp(m_nFilter, 0, kFilters - 1)];
    else
        selected = m_pSkillTabBtn[std::clamp(m_nFilter, 0, 2)];
    if (selected) selected->selected();
}

std::vector<HandbookCfg*> HandbookPage::buildList(int tab, int filter) {
    const std::vector<std::vector<int>>& filters = tab == kccHandbookTabMenu_hero    ? kKnightFilters
                                                   : tab == kccHandbookTabMenu_equip ? kEquipFilters
                                                                                     : kSkillFilters;
    const std::vector<int>& subtypes = filters[static_cast<size_t>(std::clamp(filter, 0, kFilters - 1))];
    std::vector<HandbookCfg*> entries;
    for (int subtype : subtypes) {
        const std::vector<HandbookCfg*> rows = HandbookConfigTable::getInstance()->getHandbookCfgsBySubtype(subtype);
        entries.insert(entries.end(), rows.begin(), rows.end());
    }
    std::sort(entries.begin(), entries.end(), [](const HandbookCfg* a, const HandbookCfg* b) { return a->id < b->id; });
    return entries;
}

void HandbookPage::reloadList() {
    m_entries = buildList(m_nTab, m_nFilter);
    HandBookDataManager::getInstance()->setShownRows(m_entries);
    m_pTableViewExt->m_uRowCount =
        static_cast<unsigned>((m_entries.size() + HandbookCell::kEntries - 1) / HandbookCell::kEntries);
    m_pTableViewExt->reloadData();
}

CCTableViewItem* HandbookPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    return HandbookCell::createWithCCBI(rowFile(), &m_imageLoader);
}

void HandbookPage::onClickTabMenu(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab) return;
    m_nTab = tab->getTag() - 1;
    m_nFilter = 0;
    updateTabs();
    reloadList();
}

void HandbookPage::onClickFilterTab(CCObject* sender) {
    CCNode* filter = dynamic_cast<CCNode*>(sender);
    if (!filter) return;
    m_nFilter = filter->getTag() - 1;
    updateTabs();
    reloadList();
}

void HandbookPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenStrategyPage);
}

void HandbookPage::onNotification(NotificationMsg* message) {
    if (message->id == kHandbookChanged) m_pTableViewExt->reloadData();
}
