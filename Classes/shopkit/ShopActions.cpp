#include "ShopActions.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ItemInfo.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "ShopNodeHelpers.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

#include <string>

using namespace engine;

namespace {

const unsigned kBoughtText = 26001;
const unsigned kUsedText = 26002;
const unsigned kNoKeyText = 99937;

int integerOf(CCObject* object) {
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : 0;
}

void namedTip(unsigned text, const std::string& name) {
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(text, {name.c_str()}).c_str());
}

}  // namespace

namespace ShopActions {

void showCardAward(CCDictionary* card) {
    auto* id = card ? dynamic_cast<CCInteger*>(card->objectForKey("id")) : nullptr;
    auto* type = card ? dynamic_cast<CCInteger*>(card->objectForKey("type")) : nullptr;
    if (id && type) GameServices::ui().showAwardScene(type->getValue(), id->getValue(), 0);
}

void showSalePurchase(CCDictionary* bought) {
    if (!bought) return;
    if (auto* card = dynamic_cast<CCDictionary*>(bought->objectForKey("card"))) return showCardAward(card);
    const int saleId = integerOf(bought->objectForKey("sale_item_info_id"));
    if (const SaleItemCfg* sale = ConfigDataManager::getInstance()->getSaleItemCfg(saleId))
        namedTip(kBoughtText, sale->name);
}

void showItemTip(bool used, CCObject* itemId) {
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(integerOf(itemId)))
        namedTip(used ? kUsedText : kBoughtText, item->name);
}

void openTreasureBox(int boxCfgId, uint32_t heldBoxId) {
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const TreasureBoxCfg* box = config->getTreasureBoxCfg(unsigned(boxCfgId));
    const GameItemCfg* key = box ? config->getGameItemCfg(box->value) : nullptr;
    if (!key) return;
    DataManager::Item heldKey = DataManager::getInstance()->findItemByInfoId(key->id);
    if (!heldKey) return namedTip(kNoKeyText, key->name);
    showRequestLoading();
    brel::C2S_OpenTreasureBox request;
    request.set_item_id(heldBoxId);
    request.set_material_id(heldKey->id);
    SenderWrapper::getInstance()->send(request);
}

}  // namespace ShopActions
