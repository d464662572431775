#include "SeptListPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "cocoa/CCInteger.h"
#include "CreateSeptDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptListDataManager.h"
#include "SeptListItem.h"
#include "SeptMarkers.h"
#include "cocoa/CCString.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptListPage";
const unsigned kAppliedText = 41022;
const int kRequestTimeout = 15;
const CCSize kCellSize(621, 150);

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

SeptListPage::SeptListPage()
    : BasePage("SeptListPage", layoutFile(),
               {{"m_pTableView", &m_pTableView},
                {"m_pTabBtn", &m_pTabBtn},
                {"m_pLabelTimer", &m_pLabelTimer},
                {"m_pLabelColdTimeTitle", &m_pLabelColdTimeTitle}},
               CallbackTable<SeptListPage>({{"onClickCreateSeptBtn", &SeptListPage::onClickCreateSeptBtn}})) {}

SeptListPage::~SeptListPage() { SeptListDataManager::getInstance()->clear(); }

CCScene* SeptListPage::scene() { return BasePage::scene<SeptListPage>(kSceneName); }

bool SeptListPage::onLoaded() {
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = kCellSize;
    m_pTabBtn->setEnabled(false);
    SeptListDataManager::getInstance()->requestSeptList();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    refreshColdTime();
    return true;
}

CCTableViewItem* SeptListPage::createTableViewItem(CCTableViewExt* table, unsigned int index) {
    const char* file = index + 1 < table->m_uRowCount ? SeptListItem::clanLayout() : SeptListItem::refreshLayout();
    SeptListItem* item = SeptListItem::createWithCCBI(file);
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void SeptListPage::refreshColdTime() {
    const int seconds = SeptDataManager::getInstance()->getCreateCooldown();
    m_pLabelTimer->setVisible(seconds != 0);
    m_pLabelColdTimeTitle->setVisible(seconds != 0);
    if (seconds == 0) return;
    m_pLabelTimer->setCountdown(seconds);
    m_pLabelTimer->setFinishCallback(this, callfuncN_selector(SeptListPage::onColdTimeFinished));
}

void SeptListPage::onColdTimeFinished(CCNode*) {
    m_pLabelTimer->setVisible(false);
    m_pLabelColdTimeTitle->setVisible(false);
}

void SeptListPage::reloadList() {
    m_pTableView->m_uRowCount = unsigned(SeptListDataManager::getInstance()->getSeptList()->size() + 1);
    m_pTableView->reloadData();
}

void SeptListPage::onApplySucceeded(const std::string& name) {
    std::string text = QorvLanguage::getInstance()->getText(kAppliedText);
    replaceSeptMarker(text, 1, name);
    if (SeptSimpleInfo* sept = SeptListDataManager::getInstance()->getSeptSimpleInfoByName(name))
        sept->setApplied(true);
    showMessageTips(text.c_str());
}

NotificationHandlers<SeptListPage> SeptListPage::notifications() {
    return {on<kSeptCreated>(&SeptListPage::onSeptCreated),
            on<kSeptCreateCooldown>(&SeptListPage::onSeptCreateCooldown),
            on<kSeptsListed>(&SeptListPage::onSeptsListed), on<kSeptApplied>(&SeptListPage::onSeptApplied)};
}

void SeptListPage::onSeptCreated() {
    hideLoading();
    Notification::post<kOpenSeptMainPage>();
}

void SeptListPage::onSeptCreateCooldown() { refreshColdTime(); }

void SeptListPage::onSeptsListed() {
    reloadList();
    hideLoading();
}

void SeptListPage::onSeptApplied(engine::CCInteger*, engine::CCString* name) {
    hideLoading();
    onApplySucceeded(name ? name->getCString() : "");
}

void SeptListPage::onClickCreateSeptBtn(CCObject*) {
    CreateSeptDialog* dialog = CreateSeptDialog::createWithCCBI(CreateSeptDialog::layoutFile());
    if (!dialog) return;
    dialog->initEditBox();
    dialog->showDialog();
}
