#include "BeautyPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <string>

#include "BeautyCell.h"
#include "BeautyConfigTable.h"
#include "BeautyDataManager.h"
#include "BeautyInfoPage.h"
#include "BeautyTableView.h"
#include "BeautyTexts.h"
#include "BeautyTableViewLoader.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "GuideManager.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "BeautySenders.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCShake.h"

using namespace engine;

namespace {

const char* const kSceneName = "BeautyPage";
const char* const kLayout = "ui_ccb/beauty_page.ccbi";
const char* const kCellLayout = "ui_ccb/beauty_cell.ccbi";
const char* const kSheet = "ui_beauty.plist";
const char* const kBackground = "mainresource/beauty/beauty_bg1.png";
const char* const kLoveBackground = "mainresource/beauty/beauty_bg2.png";
const CCSize kCellSize(640, 960);
const int kFirstChargeBeauty = 2;
const int kGuideSampleStep1 = 3;
const int kGuideSampleStep2 = 9;
const int kGuideGroup = 14;
const int kGuideLevel = 10;
const int kListLevel = 10;
const int kOtherWayOpen = 2;
const unsigned kOpenOfferText = 45047;
const unsigned kPurchasedText = 26001;
const float kTurnTime = 0.25f;
const float kTurnLock = 0.5f;
const float kLoveShakeTime = 2.0f;

int currentGuideId() {
    IGuideSteps* guide = GameServices::guide();
    return guide ? guide->getCurrentGuideId() : -1;
}

int integerOf(CCObject* object) {
    CCInteger* number = dynamic_cast<CCInteger*>(object);
    return number ? number->getValue() : 0;
}

CCAction* pulse() {
    return CCRepeatForever::create(CCSequence::create(CCScaleTo::create(1.0f, 1.1f), CCScaleTo::create(1.0f, 1.0f),
                                                      CCScaleTo::create(1.0f, 0.9f), CCScaleTo::create(1.0f, 1.0f),
                                                      nullptr));
}

}  // namespace

CCScene* BeautyPage::scene() { return BasePage::scene<BeautyPage>(kSceneName); }

BeautyPage::BeautyPage()
    : BasePage(kSceneName, kLayout,
               {{"m_pTableView", &m_pTableView},
                {"m_SpriteBG", &m_SpriteBG},
                {"m_pLeftBtn", &m_pLeftBtn},
                {"m_pRightBtn", &m_pRightBtn}},
               CallbackTable<BeautyPage>({{"onClickLeftBtn", &BeautyPage::onClickLeftBtn},
                                          {"onClickRightBtn", &BeautyPage::onClickRightBtn}})) {}

BeautyPage::~BeautyPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

CCNode* BeautyPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "BeautyTableView", BeautyTableViewLoader::loader());
}

bool BeautyPage::onLoaded() {
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = kCellSize;
    m_imageLoader.loadImage(kBackground, m_SpriteBG, false, nullptr, nullptr);
    m_pInfoPage = BeautyInfoPage::create();
    if (!m_pInfoPage) return false;
    getRootNode()->addChild(m_pInfoPage);
    return true;
}

void BeautyPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    const int guide = currentGuideId();
    if (guide == kGuideSampleStep1 || guide == kGuideSampleStep2) {
        BeautyDataManager::getInstance()->addGuideBeauty();
        showBeauties();
    } else {
        BeautySenders::sendGetBeautyList();
    }
    m_pLeftBtn->runAction(pulse());
    m_pRightBtn->runAction(pulse());
}

void BeautyPage::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    if (GuideManager::getInstance()->isFinished() && DataManager::getInstance()->getRoleInfo().level == kGuideLevel)
        Notification::postLater<kStartWeakGuide>(nullptr, CCInteger::create(kGuideGroup));
}

void BeautyPage::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

CCTableViewItem* BeautyPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    return BeautyCell::createWithCCBI(kCellLayout);
}

void BeautyPage::showBeauties() {
    m_pTableView->m_uRowCount = kBeautyCount;
    m_pTableView->reloadData();
    m_pInfoPage->showBeauty(1);
}

NotificationHandlers<BeautyPage> BeautyPage::notifications() {
    return {on<kBeautiesChanged>(&BeautyPage::onBeautiesChanged),
            on<kBeautyPlayed>(&BeautyPage::onBeautyPlayed),
            on<kBeautyOpened>(&BeautyPage::onBeautyOpened),
            on<kBeautyNotYetOpen>(&BeautyPage::onBeautyNotYetOpen),
            on<kBeautyPageChanged>(&BeautyPage::onBeautyPageChanged),
            on<kBeautyLoved>(&BeautyPage::onBeautyLoved),
            on<kBeautyLevelledUp>(&BeautyPage::onBeautyLevelledUp),
            on<kItemPurchased>(&BeautyPage::onPurchaseResult)};
}

void BeautyPage::onBeautiesChanged() {
    if (DataManager::getInstance()->getRoleInfo().level >= kListLevel) showBeauties();
}

void BeautyPage::onBeautyPlayed() { m_pInfoPage->showTalk(true); }

void BeautyPage::onBeautyOpened(engine::CCInteger* first) {
    const int nameId = integerOf(first);
    m_pInfoPage->showBeauty(nameId);
}

void BeautyPage::onBeautyNotYetOpen(engine::CCInteger* first) {
    const int nameId = integerOf(first);
    offerOpen(nameId);
}

void BeautyPage::onBeautyPageChanged(engine::CCInteger* first) {
    const int nameId = integerOf(first);
    m_currentPage = nameId;
    m_pInfoPage->showBeauty(nameId);
}

void BeautyPage::onBeautyLoved(engine::CCInteger* first) {
    const int nameId = integerOf(first);
    m_pInfoPage->showBeauty(nameId);
    m_imageLoader.loadImage(kLoveBackground, m_SpriteBG, false, nullptr, nullptr);
    loveEffect();
    if (const BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(nameId))
        m_pInfoPage->flashStar(int(beauty->getStar()));
}

void BeautyPage::onBeautyLevelledUp(engine::CCInteger* first) {
    const int nameId = integerOf(first);
    m_pInfoPage->showBeauty(nameId);
    m_pInfoPage->flashLevel();
    m_pInfoPage->showTalk(false);
}

void BeautyPage::onPurchaseResult(CCInteger* result, CCInteger* itemId) {
    LoadingPage::getInstance()->hide();
    if (!result || integerOf(result) != 0) return;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(integerOf(itemId));
    if (item)
        showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(kPurchasedText, {item->name.c_str()}).c_str());
}

// The beauty of name id 2 opens through the first charge; the others are offered for gold.
void BeautyPage::offerOpen(int rowId) {
    m_pendingOpenRow = rowId;
    const BeautyCfg* row = BeautyConfigTable::getInstance()->getBeautyCfg(rowId);
    if (!row) return;
    if (row->name_id == kFirstChargeBeauty) return GameServices::ui().showFirstChargeDialog();
    const std::string text =
        QorvLanguage::getInstance()->getTextWithStrings(kOpenOfferText, {row->condition_value2.c_str()});
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text.c_str(), this, menu_selector(BeautyPage::confirmOpen),
                        nullptr);
}

void BeautyPage::confirmOpen(CCObject*) { BeautySenders::sendOpenBeauty(uint32_t(m_pendingOpenRow), kOtherWayOpen); }

void BeautyPage::loveEffect() {
    if (isBeautyAlternativeEdition()) {
        Notification::post<kBeautyShownAgain>();
        return;
    }
    m_SpriteBG->runAction(CCSequence::create(CCShake::create(kLoveShakeTime, 10, 20),
                                             CCCallFunc::create(this, callfunc_selector(BeautyPage::endLoveEffect)),
                                             nullptr));
}

void BeautyPage::endLoveEffect() {
    m_imageLoader.loadImage(kBackground, m_SpriteBG, false, nullptr, nullptr);
    Notification::post<kBeautyShownAgain>();
}

void BeautyPage::onClickLeftBtn(CCObject*) {
    if (m_currentPage > 1) {
        --m_currentPage;
        m_pInfoPage->showBeauty(m_currentPage);
    }
    turnPage(-1);
}

void BeautyPage::onClickRightBtn(CCObject*) {
    if (m_currentPage < kBeautyCount) {
        ++m_currentPage;
        m_pInfoPage->showBeauty(m_currentPage);
    }
    turnPage(1);
}

void BeautyPage::turnPage(int delta) {
    m_pTableView->setPage(m_currentPage - 1);
    CCTableViewExt::scrollByCells(m_pTableView, delta, true, kTurnTime);
    m_pLeftBtn->setEnabled(false);
    m_pRightBtn->setEnabled(false);
    runAction(CCSequence::create(CCDelayTime::create(kTurnLock),
                                 CCCallFunc::create(this, callfunc_selector(BeautyPage::endPageTurn)), nullptr));
}

void BeautyPage::endPageTurn() {
    m_pLeftBtn->setEnabled(true);
    m_pRightBtn->setEnabled(true);
    m_pTableView->scrollToPage();
}
