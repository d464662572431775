#include "SeptEventPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SeptEventTableView.h"
#include "SeptLineupPage.h"
#include "tools/CCBLoading.h"
#include "tools/CCTabMenuItem.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptEventPage";

}  // namespace

CCScene* SeptEventPage::scene() { return BasePage::scene<SeptEventPage>(kSceneName); }

SeptEventPage::SeptEventPage()
    : BasePage("SeptEventPage", layoutFile(), {{"m_pLineupBtn", &m_pLineupBtn}, {"m_pEventBtn", &m_pEventBtn}},
               CallbackTable<SeptEventPage>({{"onClickBackBtn", &SeptEventPage::onClickBackBtn},
                                             {"onClickTabBtn", &SeptEventPage::onClickTabBtn}})) {}

SeptEventPage::~SeptEventPage() {
    CC_SAFE_RELEASE(m_pLineupPage);
    CC_SAFE_RELEASE(m_pEventList);
}

bool SeptEventPage::onLoaded() {
    m_nCurrentTab = kLineupTab;
    m_pLineupBtn->selected();
    showTab(kLineupTab);
    return true;
}

NotificationHandlers<SeptEventPage> SeptEventPage::notifications() { return {on<kNoSept>(&SeptEventPage::onNoSept)}; }

void SeptEventPage::onNoSept() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    Notification::post<kOpenHomePage>();
}

CCLayer* SeptEventPage::currentLayer() const {
    if (m_nCurrentTab == kLineupTab) return m_pLineupPage;
    return m_pEventList;
}

void SeptEventPage::showTab(int tag) {
    if (tag == kLineupTab) {
        if (!m_pLineupPage && (m_pLineupPage = SeptLineupPage::create())) m_pLineupPage->retain();
    } else if (!m_pEventList && (m_pEventList = SeptEventTableView::create())) {
        m_pEventList->retain();
    }
    if (CCLayer* layer = currentLayer()) addChild(layer);
}

void SeptEventPage::onClickTabBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button || button->getTag() == m_nCurrentTab) return;
    if (CCLayer* layer = currentLayer()) layer->removeFromParentAndCleanup(true);
    m_nCurrentTab = button->getTag();
    showTab(m_nCurrentTab);
}

void SeptEventPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }
