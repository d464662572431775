#include "NoticePage.h"

#include "DataManager.h"
#include "NotificationHandlers.h"
#include "NoticeDataManager.h"
#include "NotificationIds.h"
#include "OpenFunctionConfig.h"
#include "OpenNewFunctionDialog.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/notice.ccbi";
const int kBarTag = 100;
// The level whose function the level-up page announces itself.
const int kMilestoneLevel = 10;
const float kScrollStep = -2;

}  // namespace

namespace {

NoticePage* g_page = nullptr;

}  // namespace

NoticePage* NoticePage::getInstance() {
    if (!g_page) {
        g_page = create();
        CC_SAFE_RETAIN(g_page);
    }
    return g_page;
}

void NoticePage::destroyInstance() {
    if (!g_page) return;
    g_page->detach();
    CC_SAFE_RELEASE_NULL(g_page);
}

NoticePage::NoticePage() : BasePage("NoticePage", kLayout, {}) {}

NoticePage::~NoticePage() { unschedule(schedule_selector(NoticePage::updateScroll)); }

bool NoticePage::onLoaded() {
    setTouchEnabled(false);
    setAnchorPoint(CCPoint(0, 0));
    CCNode* bar = getRootNode()->getChildByTag(kBarTag);
    m_pLabel = bar ? dynamic_cast<CCHtmlTTF*>(bar->getChildByTag(kLabelTag)) : nullptr;
    if (m_pLabel) {
        m_startPosition = m_pLabel->getPosition();
        // One line each, the label's box growing to the longest notice so far.
        m_pLabel->setAutoWrap(false);
        m_pLabel->setAutoWidth(true);
        m_pLabel->setAutoHeight(true);
    }
    schedule(schedule_selector(NoticePage::updateScroll));
    if (m_pLabel) m_pLabel->setString(NoticeDataManager::getInstance()->nextNoticeText().c_str());
    setPosition(CCPoint(0, 0));
    return true;
}

void NoticePage::attach(CCNode* parent) {
    if (getParent() || !parent) return;
    parent->addChild(this);
    schedule(schedule_selector(NoticePage::updateScroll));
}

void NoticePage::detach() {
    if (getParent()) close();
}

void NoticePage::updateScroll(float) {
    if (!m_pLabel) return;
    m_pLabel->setPositionX(m_pLabel->getPositionX() + kScrollStep);
    // The label keeps the box of the longest notice: the shown text ends at its own width.
    if (m_pLabel->getPositionX() + m_pLabel->getTextSize().width > 0) return;
    m_pLabel->setString(NoticeDataManager::getInstance()->nextNoticeText().c_str());
    m_pLabel->setPosition(m_startPosition);
}

NotificationHandlers<NoticePage> NoticePage::notifications() { return {on<kLevelUpGone>(&NoticePage::onLevelUpGone)}; }

void NoticePage::onLevelUpGone() {
    const int level = int(DataManager::getInstance()->getRoleInfo().level);
    const OpenFunctionCfg* row = OpenFunctionConfig::getInstance()->getOpenFunctionCfg(level);
    if (!row || level == kMilestoneLevel) return;
    if (OpenNewFunctionDialog* dialog = OpenNewFunctionDialog::createWithCCBI(OpenNewFunctionDialog::layoutFile()))
        dialog->showFunction(row);
}
