#include "StrategyListPage.h"

#include "CallbackTable.h"
#include <cstdio>

#include "Notification.h"
#include "NotificationManager.h"
#include "StrategyConfigTable.h"
#include "StrategyPageCell.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTableViewExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_strategy.plist";

}  // namespace

StrategyListPage::StrategyListPage(const Look& look)
    : BasePage("StrategyListPage", look.layout, {},
               CallbackTable<StrategyListPage>({{"onClickBackBtn", &StrategyListPage::onClickBackBtn}})),
      m_look(look) {}

StrategyListPage::~StrategyListPage() {
    m_imageLoader.cancelAll();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
}

bool StrategyListPage::onLoaded() {
    m_pTableView = dynamic_cast<CCTableViewExt*>(getRootNode()->getChildByTag(kTableTag));
    if (!m_pTableView) return false;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->setDelegate(this);
    m_pTableView->m_tCellSize = m_look.cellSize;
    return true;
}

void StrategyListPage::onEnter() {
    BasePage::onEnter();
    m_pTableView->m_uRowCount =
        static_cast<unsigned>(StrategyConfigTable::getInstance()->getStrategyCfgsByGroup(m_look.group).size());
    m_pTableView->reloadData();
    CCSprite* title = dynamic_cast<CCSprite*>(getRootNode()->getChildByTag(kTitleTag));
    if (title && m_look.titlePicture) {
        char picture[64];
        std::snprintf(picture, sizeof picture, "mainresource/strategy/title/%d.png", m_look.titlePicture);
        m_imageLoader.loadImage(picture, title, true, nullptr, nullptr);
    }
}

CCTableViewItem* StrategyListPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    return StrategyPageCell::createWithCCBI(m_look.rowLayout, m_look.group, m_look.withText, &m_imageLoader);
}

void StrategyListPage::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    StrategyPageCell* row = dynamic_cast<StrategyPageCell*>(cell);
    const StrategyCfg* cfg = row ? row->getStrategyCfg() : nullptr;
    if (!cfg) return;
    if (const int notification = notificationOf(*cfg)) Notification::postEmpty(notification);
}

void StrategyListPage::onClickBackBtn(CCObject*) { Notification::postEmpty(m_look.backNotification); }
