#include "SeptLineupPage.h"

#include "LoadingPage.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "SeptWarSenders.h"
#include "SeptLineupCalculator.h"
#include "SeptLineupCell.h"
#include "SeptSlotManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const int kAttack = 1;
const int kDefence = 2;
const int kRequestTimeout = 15;
const CCSize kCellSize(275.2f, 115);

std::string range(int low, int high) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    return text;
}

}  // namespace

SeptLineupPage::SeptLineupPage()
    : BasePage("SeptLineupPage", layoutFile(),
               {{"m_pAttackTableView", &m_pAttackTableView},
                {"m_pDefenceTableView", &m_pDefenceTableView},
                {"m_pLabelCount", &m_pLabelCount},
                {"m_pLabelAttack", &m_pLabelAttack},
                {"m_pLabelDefence", &m_pLabelDefence}}) {}

bool SeptLineupPage::onLoaded() {
    for (CCTableViewExt* table : {m_pAttackTableView, m_pDefenceTableView}) {
        table->m_pExtDelegate = this;
        table->m_tCellSize = kCellSize;
    }
    return true;
}

void SeptLineupPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void SeptLineupPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void SeptLineupPage::onEnterTransitionDidFinish() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    BasePage::onEnterTransitionDidFinish();
    SeptWarSenders::sendGetSeptSlotList();
    SeptWarSenders::sendGetSeptSlotCardList();
}

NotificationHandlers<SeptLineupPage> SeptLineupPage::notifications() {
    return {on<kSeptSlotCards>(&SeptLineupPage::refreshCount), on<kSeptSlotsChanged>(&SeptLineupPage::refreshTotals)};
}

CCTableViewItem* SeptLineupPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptLineupCell* cell = SeptLineupCell::createWithCCBI(SeptLineupCell::layoutFile());
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}

unsigned SeptLineupPage::rowCount(size_t attackSlots) {
    const unsigned slots = unsigned(attackSlots);
    return slots < unsigned(kMostSlots) ? slots + 1 : slots;
}

void SeptLineupPage::refreshCount() {
    const size_t slots = SeptSlotManager::getInstance()->getAttackSlotCount();
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", int(slots), kMostSlots);
    m_pLabelCount->setString(text);
    m_pAttackTableView->m_uRowCount = rowCount(slots);
    m_pDefenceTableView->m_uRowCount = rowCount(slots);
    refreshTotals();
}

void SeptLineupPage::refreshTotals() {
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    SeptLineupCalculator::getInstance()->calculate(kAttack);
    m_pLabelAttack->setString(range(slots->getAttackMinTotal(), slots->getAttackMaxTotal()).c_str());
    m_pAttackTableView->reloadData();
    SeptLineupCalculator::getInstance()->calculate(kDefence);
    m_pLabelDefence->setString(range(slots->getDefenceMinTotal(), slots->getDefenceMaxTotal()).c_str());
    m_pDefenceTableView->reloadData();
}
