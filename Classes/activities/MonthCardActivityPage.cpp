#include "MonthCardActivityPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "DynamicActivityTitle.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "MonthCardActivityCell.h"
#include "MonthCardModel.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {

const int kGoldShortage = 4, kLoadingSeconds = 15;
const unsigned kAwardTakenText = 32056, kNeverRechargedText = 32057, kOwnCardRunsText = 32058,
               kOtherCardRunsText = 32059, kNoCardText = 32060, kBoughtText = 32061, kAwardedText = 32062;

void tip(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

void showLoading() {
    if (LoadingPage* page = LoadingPage::getInstance()) page->show(kLoadingSeconds);
}

void hideLoading() {
    if (LoadingPage* page = LoadingPage::getInstance()) page->hide();
}

// The offer a button stands for; null for a stale tag or another sender.
const MonthCardCfg* offerOf(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    return item ? MonthCardModel::getInstance()->getMonthCardCfg(uint32_t(item->getTag())) : nullptr;
}

bool succeeded(CCInteger* ret) { return ret && ret->getValue() == 0; }

}  // namespace

bool MonthCardActivityPage::onLoaded() {
    if (!ActivityColumnPage::onLoaded()) return false;
    refresh();
    return true;
}

MonthCardActivityPage::MonthCardActivityPage()
    : ActivityColumnPage(
          "MonthCardActivityPage",
          CallbackTable<MonthCardActivityPage>({{"onBuyClicked", &MonthCardActivityPage::onBuyClicked},
                                                {"onGainAwardClicked", &MonthCardActivityPage::onGainAwardClicked}})) {}

NotificationHandlers<MonthCardActivityPage> MonthCardActivityPage::notifications() {
    return {on<kMonthCardListed>(&MonthCardActivityPage::onMonthCardListed),
            on<kMonthCardBought>(&MonthCardActivityPage::onMonthCardBought),
            on<kMonthCardAwardTaken>(&MonthCardActivityPage::onMonthCardAwardTaken)};
}

void MonthCardActivityPage::onMonthCardListed() { refresh(); }

void MonthCardActivityPage::onMonthCardBought(engine::CCInteger* first) {
    hideLoading();
    if (!succeeded(first)) return;
    refresh();
    tip(kBoughtText);
}

void MonthCardActivityPage::onMonthCardAwardTaken(engine::CCInteger* first, engine::CCDictionary* gains) {
    hideLoading();
    if (!succeeded(first)) return;
    refresh();
    CCInteger* gold = gains ? dynamic_cast<CCInteger*>(gains->objectForKey("gold")) : nullptr;
    QorvLanguage* language = QorvLanguage::getInstance();
    showMessageTips(
        (gold ? language->getTextWithNumbers(kAwardedText, 1, {gold->getValue()}) : language->getText(kAwardedText))
            .c_str());
}

void MonthCardActivityPage::onBuyClicked(CCObject* sender) {
    const MonthCardCfg* offer = offerOf(sender);
    if (!offer) return;
    const MonthCardModel* model = MonthCardModel::getInstance();
    if (model->hasActiveCard()) return tip(model->getCardId() == offer->id ? kOwnCardRunsText : kOtherCardRunsText);
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.recharge_count == 0) return tip(kNeverRechargedText);
    if (int64_t(role.purchased_gold) + role.presented_gold < int64_t(offer->cost_gold)) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kGoldShortage)) shortage->show();
        return;
    }
    brel::C2S_BuyMonthCard request;
    request.set_month_card_id(offer->id);
    SenderWrapper::getInstance()->send(request);
    showLoading();
}

void MonthCardActivityPage::onGainAwardClicked(CCObject* sender) {
    const MonthCardCfg* offer = offerOf(sender);
    if (!offer) return;
    const MonthCardModel* model = MonthCardModel::getInstance();
    if (!model->hasActiveCard() || model->getCardId() != offer->id) return tip(kNoCardText);
    if (model->isAwardTakenToday()) return tip(kAwardTakenText);
    SenderWrapper::getInstance()->send(brel::C2S_GetAwardMonthCard());
    showLoading();
}

void MonthCardActivityPage::refresh() {
    if (!m_pScrollView) return;
    auto* title = dynamic_cast<DynamicActivityTitle*>(createNodeFromCCBI(DynamicActivityTitle::layoutFile(), this,
                                                                         nullptr, "DynamicActivityTitle",
                                                                         DynamicActivityTitleLoader::loader()));
    if (!title) return;
    const MonthCardModel* model = MonthCardModel::getInstance();
    title->setTexts(model->getTitle(), model->getDescription(), int(model->getSecondsToEnd()));
    std::vector<CCNode*> rows;
    for (const MonthCardCfg& offer : model->getOffers()) {
        auto* row = dynamic_cast<MonthCardActivityCell*>(createNodeFromCCBI(MonthCardActivityCell::layoutFile(), this,
                                                                            nullptr, "MonthCardActivityCell",
                                                                            MonthCardActivityCellLoader::loader()));
        if (!row) continue;
        row->setImageLoader(&m_imageLoader);
        row->setMonthCardCfg(&offer);
        rows.push_back(row);
    }
    showColumn(title, rows);
}
