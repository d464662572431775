#include "ArenaMain.h"

#include "ArenaArrow.h"
#include "NotificationHandlers.h"
#include "ArenaAwardDialog.h"
#include "ArenaAwardInfo.h"
#include "ArenaAwardRuleDialog.h"
#include "ArenaDataManager.h"
#include "ArenaRoleItem.h"
#include "AreanAwardConfigTable.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ArenaSenders.h"
#include "TreasureBoxTip.h"
#include "UserInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char* const kSceneName = "ArenaMain";
const char* const kOwner = "ArenaMain";
const char* const kSheet = "ui_arean.plist";
const char* const kBoxFrame = "arena_wealth_box.png";
const char* const kDisabledBoxFrame = "arena_wealth_box_disable.png";
const CCSize kCellSize(606, 136);
const int kRequestTimeout = 15;
const float kSlideTime = 0.3f;
const float kSlideDelay = 0.02f;
const float kAwardTipDrop = 15.0f;

const unsigned kNoRankText = 11055;
const unsigned kResetPriceText = 17005;
const unsigned kItemUsedText = 26002;
const int kChallengeItem = 3009;

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void setFrame(CCMenuItemImage* item, const char* name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) return;
    item->setNormalSpriteFrame(frame);
    item->setSelectedSpriteFrame(frame);
    item->setDisabledSpriteFrame(frame);
}

}  // namespace

CCScene* ArenaMain::scene() { return BasePage::scene<ArenaMain>(kSceneName); }

ArenaMain::ArenaMain()
    : BasePage(kOwner, layoutFile(),
               {{"m_pLabelCurrentRank", &m_pLabelCurrentRank},
                {"m_pLabelTitle", &m_pLabelTitle},
                {"m_pLabelRewardTime", &m_pLabelRewardTime},
                {"m_pLabelChallengeAmount", &m_pLabelChallengeAmount},
                {"m_pSpriteCoolDown", &m_pSpriteCoolDown},
                {"m_pCoolDownTime", &m_pCoolDownTime},
                {"m_pSpriteBox", &m_pSpriteBox},
                {"m_pReceiveAwardBtn", &m_pReceiveAwardBtn},
                {"m_pMenuItemArrow", &m_pMenuItemArrow},
                {"m_pLightArrow", &m_pLightArrow},
                {"m_pRewardTimeTitle", &m_pRewardTimeTitle},
                {"m_pSpriteReceiveSign", &m_pSpriteReceiveSign},
                {"m_pUserInfo", &m_pUserInfo},
                PageMember::optional("m_pTableViewExt", &m_pTableViewExt)},
               CallbackTable<ArenaMain>({{"onClickArrowMenuItem", &ArenaMain::onClickArrowMenuItem},
                                         {"onClickMoreRewardBtn", &ArenaMain::onClickMoreRewardBtn},
                                         {"onClickReceiveRewardBtn", &ArenaMain::onClickReceiveRewardBtn},
                                         {"onClickCoolDownBtn", &ArenaMain::onClickCoolDownBtn}})) {}

ArenaMain::~ArenaMain() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

bool ArenaMain::onLoaded() {
    if (m_pTableViewExt) {
        m_pTableViewExt->m_pExtDelegate = this;
        m_pTableViewExt->m_tCellSize = kCellSize;
    }
    m_pReceiveAwardBtn->setEnabled(true);
    runArrowAnimation();
    m_pUserInfo->setIgnoreUpdates(true);
    return true;
}

void ArenaMain::runArrowAnimation() { runArenaArrowAnimation(m_pMenuItemArrow, m_pLightArrow); }

void ArenaMain::onEnter() {
    BasePage::onEnter();
    ArenaSenders::sendGetArenaRole();
    ArenaSenders::sendGetRemainingArenaAwardDuration();
    ArenaSenders::sendGetResetArenaCooldownPrice();
    ArenaSenders::sendGetArenaAward();
    refreshArenaInfo(*ArenaDataManager::getInstance()->getArenaInfo());
    showLoading();
}

void ArenaMain::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    m_pUserInfo->refresh();
}

void ArenaMain::onExit() {
    BasePage::onExit();
    hideLoading();
}

CCTableViewItem* ArenaMain::createTableViewItem(CCTableViewExt*, unsigned int) {
    ArenaRoleItem* item = ArenaRoleItem::createWithCCBI(rowLayoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void ArenaMain::refreshArenaInfo(ArenaInfo info) {
    const unsigned rank = unsigned(info.getRank());
    m_pLabelCurrentRank->setString(rank == 0 ? QorvLanguage::getInstance()->getText(kNoRankText).c_str()
                                             : std::to_string(rank).c_str());
    m_pLabelChallengeAmount->setString(std::to_string(unsigned(info.getRemainingCount())).c_str());
    const int cooldown = info.getRemainingCooldown();
    m_pSpriteCoolDown->setVisible(cooldown >= 1);
    if (cooldown >= 1) {
        m_pCoolDownTime->setCountdown(cooldown);
        m_pCoolDownTime->setFinishCallback(this, callfuncN_selector(ArenaMain::onCooldownFinished));
    }
    showAvatar();
    m_pLabelTitle->setString(qorv::AreanAwardConfigTable::getInstance()->getAwardNameByRank(int(rank)).c_str());
}

void ArenaMain::showAvatar() {
    const KnightInfo* knight = DataManager::getInstance()->getEquippedKnightAt(0);
    const CardCfg* hero = knight ? knight->cfg : nullptr;
    if (hero) m_imageLoader.loadImage(hero->icon_path, m_pSpriteBox, true, nullptr, nullptr);
}

void ArenaMain::onCooldownFinished(CCNode*) {
    m_pSpriteCoolDown->setVisible(false);
    ArenaDataManager::getInstance()->resetCooldown();
}

void ArenaMain::showOpponents() {
    hideLoading();
    if (!m_pTableViewExt) return;
    m_pTableViewExt->m_uRowCount = unsigned(ArenaDataManager::getInstance()->getOpponentList()->size());
    m_pTableViewExt->reloadData();
    if (m_pTableViewExt->getContainer()->getChildrenCount() > 0)
        m_pTableViewExt->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, CCTableViewAction::kFromBelow));
}

void ArenaMain::setAwardReceivable(bool receivable) {
    m_bAwardReceivable = receivable;
    setFrame(m_pReceiveAwardBtn, receivable ? kBoxFrame : kDisabledBoxFrame);
}

void ArenaMain::showAwardWaiting(bool waiting) {
    setAwardReceivable(waiting);
    m_pSpriteReceiveSign->setVisible(waiting);
    m_pRewardTimeTitle->setVisible(!waiting);
    m_pLabelRewardTime->setVisible(!waiting);
}

void ArenaMain::onClickArrowMenuItem(CCObject*) { Notification::post<kOpenArenaRankPage>(); }

void ArenaMain::onClickMoreRewardBtn(CCObject*) { ArenaAwardRuleDialog::showRules(); }

void ArenaMain::onClickReceiveRewardBtn(CCObject*) {
    if (!m_bAwardReceivable) return showAwardTip();
    showLoading();
    m_pUserInfo->setIgnoreUpdates(false);
    ArenaSenders::sendReceiveArenaAward();
}

void ArenaMain::showAwardTip() {
    const int rank = ArenaDataManager::getInstance()->getArenaInfo()->getRank();
    const qorv::ArenaAwardCfg* award = qorv::AreanAwardConfigTable::getInstance()->getArenaAwardCfgByRank(rank);
    if (!award) return;
    TreasureBoxTip* tip = TreasureBoxTip::createWithCCBI(TreasureBoxTip::itemInfoFile());
    if (!tip) return;
    tip->setAward(award);
    const CCPoint icon = tip->getIconPosition();
    tip->setIconPosition(CCPoint(icon.x, icon.y - kAwardTipDrop));
    tip->show();
}

void ArenaMain::onClickCoolDownBtn(CCObject*) {
    const std::string price = std::to_string(ArenaDataManager::getInstance()->getResetCooldownPrice());
    const std::string text = QorvLanguage::getInstance()->getTextWithStrings(kResetPriceText, {price.c_str()});
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text.c_str(), this, menu_selector(ArenaMain::resetCooldown),
                        nullptr);
}

// The gold paid shows on the information bar as soon as the role arrives.
void ArenaMain::resetCooldown(CCObject*) {
    m_pUserInfo->setIgnoreUpdates(false);
    ArenaSenders::sendResetArenaCooldown();
}

NotificationHandlers<ArenaMain> ArenaMain::notifications() {
    return {on<kOpponentsChanged>(&ArenaMain::onOpponentsChanged),
            on<kArenaChanged>(&ArenaMain::onArenaChanged),
            on<kArenaAwardState>(&ArenaMain::onArenaAwardState),
            on<kArenaAwardDuration>(&ArenaMain::onArenaAwardDuration),
            on<kItemUsed>(&ArenaMain::onItemUsed),
            on<kArenaCooldownReset>(&ArenaMain::onArenaCooldownReset),
            on<kArenaAwardReceived>(&ArenaMain::onArenaAwardReceived)};
}

void ArenaMain::onOpponentsChanged() { showOpponents(); }

void ArenaMain::onArenaChanged(ArenaInfo* arena) {
    if (arena) refreshArenaInfo(*arena);
}

void ArenaMain::onArenaAwardState(engine::CCInteger* id) {
    hideLoading();
    if (id) showAwardWaiting(id->getValue() != 0);
}

void ArenaMain::onArenaAwardDuration(engine::CCInteger* seconds) {
    if (seconds) m_pLabelRewardTime->setCountdown(seconds->getValue());
}

void ArenaMain::onItemUsed() {
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(kChallengeItem);
    const std::string name = item ? item->name : "";
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(kItemUsedText, {name.c_str()}).c_str());
    hideLoading();
}

void ArenaMain::onArenaCooldownReset() { m_pSpriteCoolDown->setVisible(false); }

void ArenaMain::onArenaAwardReceived(ArenaAwardInfo* award) {
    if (award) {
        if (ArenaAwardDialog* dialog = ArenaAwardDialog::createWithCCBI(ArenaAwardDialog::layoutFile()))
            dialog->showWithAward(award);
    }
    showAwardWaiting(false);
}
