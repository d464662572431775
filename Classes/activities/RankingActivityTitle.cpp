#include "RankingActivityTitle.h"

#include "DataManager.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "RoleInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const uint32_t kSpendingRanking = 2;
const char kSpendingFrame[] = "dynamic_activity_top20_1.png";
const char kRankFrame[] = "dynamic_activity_top20_2.png";
const unsigned kEndedText = 99943, kRankLockedText = 99930;

CCLabelTTF* labelUnder(CCNode* parent, int tag) {
    return parent ? dynamic_cast<CCLabelTTF*>(parent->getChildByTag(tag)) : nullptr;
}

RankingActivityTitle::SpendingRankOpener& spendingRankOpener() {
    static RankingActivityTitle::SpendingRankOpener opener;
    return opener;
}

}  // namespace

RankingActivityTitle* RankingActivityTitle::create() {
    RankingActivityTitle* title = new RankingActivityTitle();
    if (!title->init()) {
        title->release();
        return nullptr;
    }
    title->autorelease();
    return title;
}

RankingActivityTitle::RankingActivityTitle()
    : ActivityTitleBlock("RankingActivityTitle", {PageMember::optional("m_pRankMenu", &m_pRankMenu),
                                                  PageMember::optional("m_pRankBtn", &m_pRankBtn)}) {}

int RankingActivityTitle::rankingOfType(uint32_t type) {
    switch (type) {
        case 1:
            return 2;
        case 3:
            return 1;
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return 0;
    }
}

void RankingActivityTitle::setActivityInfo(const RankingActivityInfo* info) {
    if (!info) return;
    m_nActivityId = info->id;
    if (!hasTexts()) return;
    setRankingTexts(info->title, info->desc, int(info->getRemainingSettleTime()));
    if (m_pExtraNode) m_pExtraNode->setVisible(false);
    if (m_pRankMenu) m_pRankMenu->setVisible(true);
    if (!m_pRankBtn) return;
    const char* name = info->type == kSpendingRanking ? kSpendingFrame : kRankFrame;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        m_pRankBtn->setNormalSpriteFrame(frame);
        m_pRankBtn->setSelectedSpriteFrame(frame);
    }
    m_pRankBtn->setTarget(this, menu_selector(RankingActivityTitle::onRankClicked));
}

void RankingActivityTitle::setRankingTexts(const std::string& title, const std::string& description, int seconds) {
    if (!hasTexts()) return;
    setTexts(title, description, seconds);
    CCNode* parent = m_pTimer->getParent();
    CCLabelTTF* ended = labelUnder(parent, kEndedTag);
    if (seconds > 0) {
        m_pTimer->setVisible(true);
        if (ended) ended->setVisible(false);
        return;
    }
    if (CCLabelTTF* caption = labelUnder(parent, kCaptionTag))
        caption->setString(QorvLanguage::getInstance()->getText(kEndedText).c_str());
    if (ended) ended->setVisible(true);
    m_pTimer->setVisible(false);
}

void RankingActivityTitle::setSpendingRankOpener(SpendingRankOpener opener) {
    spendingRankOpener() = std::move(opener);
}

bool RankingActivityTitle::hasSpendingRankOpener() { return bool(spendingRankOpener()); }

void RankingActivityTitle::onRankClicked(CCObject*) {
    const RankingActivityInfo* info = RankingActivityModel::getInstance()->getActivityInfo(m_nActivityId);
    if (!info) return;
    if (info->type == kSpendingRanking) {
        if (spendingRankOpener()) spendingRankOpener()();
        return;
    }
    if (DataManager::getInstance()->getRoleInfo().level < kRankLevel) {
        showMessageTips((std::to_string(kRankLevel) + QorvLanguage::getInstance()->getText(kRankLockedText)).c_str());
        return;
    }
    if (const int ranking = rankingOfType(info->type))
        Notification::post<kOpenRankPage>(nullptr, CCInteger::create(ranking));
}
