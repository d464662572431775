#include "ComPurchaseDialog.h"

#include <algorithm>
#include <string>

#include "BuyItemPage.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "ItemSenders.h"
#include "RoleSenders.h"
#include "ShopRebateModule.h"
#include "VipModel.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const int kGold = 4;
const int kMoney = 5;
const unsigned kNoItemText = 21017;
const unsigned kNoUsesText = 99940;
const unsigned kUsesLeftText = 99941;
const unsigned kBoughtText = 26001;
const unsigned kUsedText = 26002;
const int kLoadingSeconds = 15;

struct Shortage {
    const char* layout;
    int item;
    unsigned content;
    unsigned firstCaption;
    unsigned secondCaption;
    const char* durationKey;
};

const Shortage kShortages[] = {
    {"com_tip_notenough_item.ccbi", 102, 26016, 26019, 26020, "energy_recover_duration"},
    {"com_tip_notenough_item.ccbi", 103, 26014, 26017, 26018, "physical_recover_duration"},
    {"com_tip_notenough_item.ccbi", 110, 26015, 26021, 0, "peace_duration"},
    {"com_tip_notenough_golden.ccbi", -1, 0, 0, 0, nullptr},
    {"com_tip_notenough_money.ccbi", -1, 0, 0, 0, nullptr},
};

const Shortage* shortageOf(int type) { return type >= 1 && type <= 5 ? &kShortages[type - 1] : nullptr; }

std::string text(unsigned id) { return id ? QorvLanguage::getInstance()->getText(id) : std::string(); }

int integerAt(CCDictionary* dictionary, const char* key) {
    auto* value = dictionary ? dynamic_cast<CCInteger*>(dictionary->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

const GameItemCfg* itemCfgOf(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    return id ? ConfigDataManager::getInstance()->getGameItemCfg(id->getValue()) : nullptr;
}

void showNamedTip(unsigned id, const GameItemCfg* item) {
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(id, {item->name.c_str()}).c_str());
}

}  // namespace

ComPurchaseDialog::ComPurchaseDialog(int type)
    : LayoutOwner(
          "ComPurchaseDialog",
          {{"m_pContent", &m_pContent},
           PageMember::optional("m_pTimerNode1", &m_pTimerNode1),
           PageMember::optional("m_pTimerNode2", &m_pTimerNode2),
           PageMember::optional("m_pAvatarNode", &m_pAvatarNode),
           PageMember::optional("m_pItemName", &m_pItemName),
           PageMember::optional("m_pItemDesc", &m_pItemDesc),
           PageMember::optional("m_pPriceIcon", &m_pPriceIcon),
           PageMember::optional("m_pPrice", &m_pPrice),
           PageMember::optional("m_pLabelItemAmount", &m_pLabelItemAmount),
           PageMember::optional("m_pUseCount", &m_pUseCount)},
          {{"onPurchaseClick", &ComPurchaseDialog::onPurchaseClick}, {"onUseClick", &ComPurchaseDialog::onUseClick}}),
      m_nType(type),
      m_notifications(
          *this,
          {on<kRemainingDurations>(&ComPurchaseDialog::onDurations),
           on<kItemPurchased>(&ComPurchaseDialog::onItemBought), on<kItemUsed>(&ComPurchaseDialog::onItemUsed)},
          SubscriptionStart::kStopped) {
    setOpenActionEnabled(true);
}

ComPurchaseDialog* ComPurchaseDialog::create(int type) {
    const Shortage* shortage = shortageOf(type);
    return shortage ? LayoutFactory::create<ComPurchaseDialog>(shortage->layout, type) : nullptr;
}

int ComPurchaseDialog::itemOfType(int type) {
    const Shortage* shortage = shortageOf(type);
    return shortage ? shortage->item : -1;
}

int ComPurchaseDialog::fullDuration(int next, int interval, int value, int cap) {
    return value < cap ? next + interval * (cap - value - 1) : 0;
}

// The layout read: what is short, the recovery times until the server tells them, the item that
// makes up for it; the server is asked for the times where they count down.
void ComPurchaseDialog::onLoaded() {
    CCDialog::onLoaded();
    const Shortage* shortage = shortageOf(m_nType);
    m_pContent->setString(shortage ? text(shortage->content).c_str() : "");
    updateTimers(0, 0);
    updateHeldCount();
    updateItem();
    if (itemOfType(m_nType) > 0) RoleSenders::sendGetRemainingDuration();
}

void ComPurchaseDialog::updateTimers(int next, int full) {
    const Shortage* shortage = shortageOf(m_nType);
    const struct {
        CCNode* node;
        bool shown;
        unsigned caption;
        int seconds;
    } timers[] = {
        {m_pTimerNode1, m_nType >= 1 && m_nType <= 3, shortage ? shortage->firstCaption : 0, next},
        {m_pTimerNode2, m_nType == 1 || m_nType == 2, shortage ? shortage->secondCaption : 0, full},
    };
    for (const auto& timer : timers) {
        CCNode* node = timer.node;
        if (!node) continue;
        node->setVisible(timer.shown);
        if (!timer.shown) continue;
        if (auto* caption = dynamic_cast<CCLabelTTF*>(node->getChildByTag(1)))
            caption->setString(text(timer.caption).c_str());
        if (auto* countdown = dynamic_cast<CCTimerLabelTTF*>(node->getChildByTag(2)))
            countdown->setCountdown(timer.seconds);
    }
}

void ComPurchaseDialog::updateHeldCount() {
    const int held = DataManager::getInstance()->getItemCountByInfoId(itemOfType(m_nType));
    if (m_pLabelItemAmount) m_pLabelItemAmount->setString(std::to_string(held).c_str());
}

void ComPurchaseDialog::showPriceIcon(const char* frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (m_pPriceIcon && frame) m_pPriceIcon->initWithSpriteFrame(frame);
}

void ComPurchaseDialog::updateItem() {
    if (m_nType < 1 || m_nType > 3) return;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(itemOfType(m_nType));
    if (!item) return;
    if (CCNode* avatar = m_pAvatarNode) {
        if (auto* icon = dynamic_cast<CCSprite*>(avatar->getChildByTag(1))) {
            icon->initWithFile(item->icon_path.c_str());
        } else {
            CCSprite* fresh = CCSprite::create();
            const CCSize size = avatar->getContentSize();
            fresh->setPosition(CCPoint(size.width / 2, size.height / 2));
            avatar->addChild(fresh, -1);
            fresh->initWithFile(item->icon_path.c_str());
        }
    }
    if (m_pItemName) m_pItemName->setString(item->name.c_str());
    if (m_pItemDesc) m_pItemDesc->setString(item->comment.c_str());
    if (item->price_type == 1) showPriceIcon("icon_gold.png");
    if (item->price_type == 2) showPriceIcon("icon_money.png");
    if (m_pPrice) m_pPrice->setString(std::to_string(item->price).c_str());
    if (CCLabelTTF* uses = m_pUseCount) {
        const int limit = DataManager::getItemMaxUse(item);
        const uint32_t used = ShopRebateModule::getInstance()->getUseCount(uint32_t(item->type));
        uses->setVisible(limit != 0);
        const int left = limit - int(std::min<uint32_t>(used, uint32_t(limit)));
        uses->setString(QorvLanguage::getInstance()->getTextWithNumbers(kUsesLeftText, 2, {left, limit}).c_str());
    }
}

void ComPurchaseDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void ComPurchaseDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

void ComPurchaseDialog::openShortageDialog(int type) {
    if (ComPurchaseDialog* dialog = create(type)) addChild(dialog);
}

void ComPurchaseDialog::onPurchaseClick(CCObject*) {
    if (m_nType == kGold) {
        RechargeDialog::showDialog();
        return;
    }
    if (m_nType < 1 || m_nType > 3) return;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(itemOfType(m_nType));
    if (!item) return;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const uint32_t price = uint32_t(item->price);
    if (item->price_type == 2 && uint32_t(role.unsafe_money + role.safe_money) < price) {
        openShortageDialog(kMoney);
        return;
    }
    if (item->price_type == 1 && uint32_t(role.purchased_gold + role.presented_gold) < price) {
        openShortageDialog(kGold);
        return;
    }
    BuyItemPage::showWithItem(item, 1, -1);
}

void ComPurchaseDialog::onUseClick(CCObject*) {
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(itemOfType(m_nType));
    if (!held || !held->cfg) {
        showMessageTips(text(kNoItemText).c_str());
        return;
    }
    if (!ShopRebateModule::getInstance()->canUseItem(held.get())) {
        showMessageTips(text(kNoUsesText).c_str());
        return;
    }
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    ItemSenders::sendUseItem(held->id);
}

void ComPurchaseDialog::onItemBought(CCInteger* result, CCInteger* item) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (!result) return;
    updateHeldCount();
    if (result->getValue() != 0) {
        showMessageTips(QorvLanguage::getInstance()->getText(920603).c_str());
    } else if (const GameItemCfg* bought = itemCfgOf(item)) {
        showNamedTip(kBoughtText, bought);
    }
}

void ComPurchaseDialog::onItemUsed(CCInteger* result, CCInteger* item) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (!result) return;
    updateHeldCount();
    if (result->getValue() != 0) {
        showErrorTips(result->getValue());
        return;
    }
    if (!item) return;
    if (const GameItemCfg* used = itemCfgOf(item)) showNamedTip(kUsedText, used);
    close();
}

void ComPurchaseDialog::onDurations(CCDictionary* durations) {
    const Shortage* shortage = shortageOf(m_nType);
    const int next = shortage && shortage->durationKey ? integerAt(durations, shortage->durationKey) : 0;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const RoleCfg* row = nullptr;
    for (const auto& entry : ConfigDataManager::getInstance()->getRoleCfgs()) {
        if (entry.second->level == role.level) {
            row = entry.second;
            break;
        }
    }
    if (!row) return;
    int full = 0;
    if (m_nType == 2)
        full = fullDuration(next, row->physical_recover_duration, role.physical,
                            row->max_physical + VipModel::getInstance()->getPhysicalExtra());
    else if (m_nType == 1)
        full = fullDuration(next, row->energy_recover_duration, role.energy, row->max_energy);
    updateTimers(next, full);
}
