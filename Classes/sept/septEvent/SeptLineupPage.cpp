#include "SeptLineupPage.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SenderWrapper.h"
#include "SeptLineupCalculator.h"
#include "SeptLineupCell.h"
#include "SeptSlotManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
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

SeptLineupPage* SeptLineupPage::create() {
    SeptLineupPage* page = new SeptLineupPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

SeptLineupPage::~SeptLineupPage() {
    CC_SAFE_RELEASE(m_pAttackTableView);
    CC_SAFE_RELEASE(m_pDefenceTableView);
    CC_SAFE_RELEASE(m_pLabelCount);
    CC_SAFE_RELEASE(m_pLabelAttack);
    CC_SAFE_RELEASE(m_pLabelDefence);
}

bool SeptLineupPage::allBound() const {
    return m_pAttackTableView && m_pDefenceTableView && m_pLabelCount && m_pLabelAttack && m_pLabelDefence;
}

bool SeptLineupPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !allBound()) {
        CCLog("SeptLineupPage: %s cannot be read or lacks one of its members", layoutFile());
        return false;
    }
    addChild(root);
    for (CCTableViewExt* table : {m_pAttackTableView, m_pDefenceTableView}) {
        table->m_pExtDelegate = this;
        table->m_tCellSize = kCellSize;
    }
    return true;
}

void SeptLineupPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kSeptSlotCards, kSeptSlotsChanged});
}

void SeptLineupPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

void SeptLineupPage::onEnterTransitionDidFinish() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    CCLayer::onEnterTransitionDidFinish();
    SenderWrapper::getInstance()->sendGetSeptSlotList();
    SenderWrapper::getInstance()->sendGetSeptSlotCardList();
}

bool SeptLineupPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptLineupPage";
    if (member == "m_pAttackTableView") return bindCCBMember(m_pAttackTableView, node, owner, name);
    if (member == "m_pDefenceTableView") return bindCCBMember(m_pDefenceTableView, node, owner, name);
    if (member == "m_pLabelCount") return bindCCBMember(m_pLabelCount, node, owner, name);
    if (member == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, owner, name);
    if (member == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, owner, name);
    return false;
}

void SeptLineupPage::onNotification(NotificationMsg* message) {
    if (message->id == kSeptSlotCards)
        refreshCount();
    else if (message->id == kSeptSlotsChanged)
        refreshTotals();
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
