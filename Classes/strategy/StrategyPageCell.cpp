#include "StrategyPageCell.h"

#include <string>

#include "StrategyConfigTable.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;

StrategyPageCell* StrategyPageCell::createWithCCBI(const char* file, int group, bool withText,
                                                   CCAsynImageLoader* loader) {
    auto* cell = new StrategyPageCell();
    if (!cell->initRow(file, group, withText, loader)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool StrategyPageCell::initRow(const char* file, int group, bool withText, CCAsynImageLoader* loader) {
    m_nGroup = group;
    m_pImageLoader = loader;
    if (initWithCCBI(file) && m_pSpriteTitle && (!withText || m_pLabelDesc)) return true;
    CCLog("StrategyPageCell: %s cannot be read or lacks its members", file);
    return false;
}

StrategyPageCell::~StrategyPageCell() {
    CC_SAFE_RELEASE(m_pSpriteTitle);
    CC_SAFE_RELEASE(m_pLabelDesc);
}

bool StrategyPageCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pSpriteTitle") return bindCCBMember(m_pSpriteTitle, node, "StrategyPageCell", name);
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, "StrategyPageCell", name);
    return false;
}

void StrategyPageCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const std::vector<StrategyCfg*> rows = StrategyConfigTable::getInstance()->getStrategyCfgsByGroup(m_nGroup);
    StrategyCfg* row = index < rows.size() ? rows[index] : nullptr;
    setUserData(row);
    if (!row) return;
    if (m_pLabelDesc) m_pLabelDesc->setString(row->comment.c_str());
    if (m_pImageLoader) m_pImageLoader->loadImage(row->icon_path, m_pSpriteTitle, true, nullptr, nullptr);
}
