#include "DailyLiveDialog.h"

#include "DailyLiveAwardBox.h"
#include "NotificationHandlers.h"
#include "DailyLiveDataManager.h"
#include "DailyLiveElement.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "DailyLiveSenders.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCProgress.h"
#include "tools/CCTableViewExt.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

const int kLoadingSeconds = 15;
const float kRowHeight = 50;
const unsigned kPointsText = 99923, kTakenText = 99926;
const char kBoxLayout[] = "ui_ccb/daily_live_box.ccbi";
const char kReachedMark[] = "daily_live_finishing_point.png", kPendingMark[] = "daily_live_finishing_point_gray.png";

}  // namespace

DailyLiveDialog* DailyLiveDialog::showDialog() {
    DailyLiveDialog* dialog = createWithCCBI(layoutFile());
    if (dialog) dialog->setup();
    return dialog;
}

DailyLiveDialog::DailyLiveDialog()
    : LayoutOwner("DailyLiveDialog", {{"m_pDesc1", &m_pDesc1},
                                      PageMember::optional("m_pProgress", &m_pProgress),
                                      {"m_pAnchorNode", &m_pAnchorNode},
                                      {"m_pBoxesNode", &m_pBoxesNode},
                                      {"m_pContentView", &m_pContentView},
                                      {"m_pCloseBtn", &m_pCloseBtn}}) {}

bool DailyLiveDialog::setup() {
    show();
    m_pCloseBtn->setTarget(this, menu_selector(DailyLiveDialog::onCloseClicked));
    m_pContentView->m_pExtDelegate = this;
    m_pContentView->m_tCellSize = CCSize(m_pContentView->getViewSize().width, kRowHeight);
    m_pContentView->setTouchPriority(getTouchPriority());
    refreshPoints();
    refreshAwardBoxes();
    return true;
}

void DailyLiveDialog::onCloseClicked(CCObject*) { close(); }

void DailyLiveDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void DailyLiveDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

CCTableViewItem* DailyLiveDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    DailyLiveElement* element = DailyLiveElement::createWithCCBI(DailyLiveElement::layoutFile());
    if (element) element->setTouchPriority(getTouchPriority());
    return element;
}

NotificationHandlers<DailyLiveDialog> DailyLiveDialog::notifications() {
    return {on<kDailyLiveChanged>(&DailyLiveDialog::onDailyLiveChanged),
            on<kDailyLiveAwardClaimed>(&DailyLiveDialog::onDailyLiveAwardClaimed)};
}

void DailyLiveDialog::onDailyLiveChanged() { refreshPoints(); }

void DailyLiveDialog::onDailyLiveAwardClaimed(engine::CCInteger* ret, engine::CCString* gains) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (!ret) return;
    if (ret->getValue() != 0) return showErrorTips(ret->getValue());
    if (gains) showMessageTips(gains->getCString());
    refreshAwardBoxes();
}

void DailyLiveDialog::refreshPoints() {
    const DailyLiveDataManager* days = DailyLiveDataManager::getInstance();
    m_pContentView->m_uRowCount = days->getDailyLiveCfgCount();
    m_pContentView->reloadData();
    char text[256];
    std::snprintf(text, sizeof text, "%s%u/%u", QorvLanguage::getInstance()->getText(kPointsText).c_str(),
                  days->getPoints(), days->getMaxPoints());
    m_pDesc1->setString(text);
}

float DailyLiveDialog::markX(unsigned need, unsigned maxPoints, float trackWidth) {
    const float share = maxPoints == 0 ? 1.0f : float(need) / float(maxPoints);
    return std::clamp(share, 0.0f, 1.0f) * trackWidth;
}

float DailyLiveDialog::boxX(unsigned k, unsigned n, float boxWidth, float rowWidth) {
    const unsigned gaps = n < 2 ? 1 : n - 1;
    return boxWidth / 2 + (rowWidth - boxWidth) / float(gaps) * float(k);
}

void DailyLiveDialog::refreshAwardBoxes() {
    const DailyLiveDataManager* days = DailyLiveDataManager::getInstance();
    const unsigned points = days->getPoints(), maxPoints = days->getMaxPoints();
    CCNode* track = m_pAnchorNode;
    CCNode* boxes = m_pBoxesNode;
    if (track) track->removeAllChildrenWithCleanup(true);
    if (boxes) boxes->removeAllChildrenWithCleanup(true);
    if (m_pProgress) m_pProgress->setProgress(int(points), int(maxPoints), "", false);
    const unsigned count = unsigned(days->getAwards().size());
    unsigned k = 0;
    for (const auto& [id, award] : days->getAwards()) {
        const unsigned need = award->need_point;
        if (track) {
            CCSprite* mark = CCSprite::createWithSpriteFrameName(points < need ? kPendingMark : kReachedMark);
            if (mark) {
                const CCSize size = track->getContentSize();
                mark->setPosition(CCPoint(markX(need, maxPoints, size.width), size.height / 2));
                track->addChild(mark);
            }
        }
        if (!boxes) continue;
        auto* box = dynamic_cast<DailyLiveAwardBox*>(
            createNodeFromCCBI(kBoxLayout, this, nullptr, "DailyLiveBox", DailyLiveAwardBoxLoader::loader()));
        if (!box) continue;
        box->setPosition(CCPoint(boxX(k, count, box->getContentSize().width, boxes->getContentSize().width), 0));
        const bool taken = days->isAwardReceived(id);
        box->setReceivable(points >= need && !taken);
        box->setAward(id, need);
        if (box->getBox()) box->getBox()->setTarget(this, menu_selector(DailyLiveDialog::onAwardBoxClicked));
        ++k;
        if (box->getMark()) box->getMark()->setVisible(taken);
        boxes->addChild(box);
    }
}

void DailyLiveDialog::onAwardBoxClicked(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    const DailyLiveDataManager* days = DailyLiveDataManager::getInstance();
    const DailyLiveAwardCfg* award = item ? days->getDailyLiveAwardCfg(unsigned(item->getTag())) : nullptr;
    if (!award) return;
    if (days->getPoints() < award->need_point) return showMessageTips(award->words.c_str());
    if (days->isAwardReceived(award->id))
        return showMessageTips(QorvLanguage::getInstance()->getText(kTakenText).c_str());
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    DailyLiveSenders::sendGetDailyLiveAward(award->id);
}
