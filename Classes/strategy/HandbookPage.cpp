#include "HandbookPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <algorithm>
#include <string>

#include "HandBookDataManager.h"
#include "HandbookCell.h"
#include "HandbookConfigTable.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "HandbookSenders.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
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

}  // namespace

HandbookPage::HandbookPage()
    : BasePage("HandbookPage", layoutFile(),
               {{"m_pHeroMenu", &m_pHeroMenu},
                {"m_pEquipMenu", &m_pEquipMenu},
                {"m_pSkillMenu", &m_pSkillMenu},
                {"m_pTableViewExt", &m_pTableViewExt},
                PageMember::optional("m_pHeroTabMenuItem", &m_pTabBtn[0]),
                PageMember::optional("m_pEquipTabMenuItem", &m_pTabBtn[1]),
                PageMember::optional("m_pSkillTabMenuItem", &m_pTabBtn[2]),
                PageMember::optional("m_pHeroTab_all", &m_pHeroTabBtn[0]),
                PageMember::optional("m_pHeroTab_shuguo", &m_pHeroTabBtn[1]),
                PageMember::optional("m_pHeroTab_wuguo", &m_pHeroTabBtn[2]),
                PageMember::optional("m_pHeroTab_weiguo", &m_pHeroTabBtn[3]),
                PageMember::optional("m_pHeroTab_qunxiong", &m_pHeroTabBtn[4]),
                PageMember::optional("m_pEquipTab_all", &m_pEquipTabBtn[0]),
                PageMember::optional("m_pEquipTab_weapon", &m_pEquipTabBtn[1]),
                PageMember::optional("m_pEquipTab_armor", &m_pEquipTabBtn[2]),
                PageMember::optional("m_pEquipTab_horse", &m_pEquipTabBtn[3]),
                PageMember::optional("m_pEquipTab_book", &m_pEquipTabBtn[4]),
                PageMember::optional("m_pSkillTab_all", &m_pSkillTabBtn[0]),
                PageMember::optional("m_pSkillTab_hero", &m_pSkillTabBtn[1]),
                PageMember::optional("m_pSkillTab_equip", &m_pSkillTabBtn[2])},
               CallbackTable<HandbookPage>({{"onClickTabMenu", &HandbookPage::onClickTabMenu},
                                            {"onClickFilterTab", &HandbookPage::onClickFilterTab},
                                            {"onClickBackBtn", &HandbookPage::onClickBackBtn}})) {}

HandbookPage::~HandbookPage() {
    m_imageLoader.cancelAll();
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

CCScene* HandbookPage::scene() { return ListPageSupport::scene<HandbookPage>("HandbookPage"); }

CCNode* HandbookPage::readLayout(const char* layout) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    return BasePage::readLayout(layout);
}

bool HandbookPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    return true;
}

void HandbookPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    if (m_pTabBtn[m_nTab]) m_pTabBtn[m_nTab]->selected();
    updateTabs();
    HandbookSenders::sendGetHandbook();
    reloadList();
}

void HandbookPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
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

void HandbookPage::onClickBackBtn(CCObject*) { Notification::post<kOpenStrategyPage>(); }

NotificationHandlers<HandbookPage> HandbookPage::notifications() {
    return {on<kHandbookChanged>(&HandbookPage::onHandbookChanged)};
}

void HandbookPage::onHandbookChanged() { m_pTableViewExt->reloadData(); }
