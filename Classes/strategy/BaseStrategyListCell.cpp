#include "BaseStrategyListCell.h"

#include "CallbackTable.h"
#include <string>

#include "DataManager.h"
#include "FunctionSwitch.h"
#include "StrategyConfigTable.h"
#include "StrategyDestinations.h"
#include "menu_nodes/CCMenuItem.h"

using namespace engine;

BaseStrategyListCell::BaseStrategyListCell(int group, CCAsynImageLoader* loader)
    : LayoutSubclass("BaseStrategyListCell", {{"m_pGotoBtn", &m_pGotoBtn}}, group, true, loader,
                     CallbackTable<BaseStrategyListCell>({{"onClickGotoBtn", &BaseStrategyListCell::onClickGotoBtn}})) {
}

void BaseStrategyListCell::updateItem(CCTableViewExt* table, unsigned int index) {
    StrategyPageCell::updateItem(table, index);
    m_pGotoBtn->setUserData(getUserData());
}

void BaseStrategyListCell::onClickGotoBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    const auto* row = button ? static_cast<const StrategyCfg*>(button->getUserData()) : nullptr;
    if (!row) return;
    StrategyDestination::of(row->faction, DataManager::getInstance()->getRoleInfo().level,
                            FunctionSwitch::isDisabled(FunctionSwitch::kBeauty))
        .go();
}
