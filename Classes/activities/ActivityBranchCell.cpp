#include "ActivityBranchCell.h"

#include "CardInfoOpeners.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "ExtendTipsDialog.h"
#include "ItemTipDialog.h"
#include "NodeCentre.h"
#include "TipsConfigTable.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDraggableSprite.h"

#include <vector>

using namespace engine;

namespace {

// An award icon answers touches but stays where it stands.
const int kNoMove = -1;
const int kHeroAward = 3;
const int kEquipmentAward = 4;
const int kItemAward = 5;

int integerOf(CCDictionary* record, const char* key) {
    CCInteger* value = dynamic_cast<CCInteger*>(record->objectForKey(key));
    return value ? value->getValue() : -1;
}

}  // namespace

ActivityBranchCell::ActivityBranchCell(const char* owner)
    : LayoutOwner(owner,
                  {{"m_pDesc", &m_pDesc},
                   {"m_pCellsNode", &m_pCellsNode},
                   {"m_pMenu", &m_pMenu},
                   {"m_pBtn", &m_pBtn},
                   {"m_pCells0", &m_pCells[0]},
                   {"m_pCells1", &m_pCells[1]},
                   PageMember::optional("m_pCells2", &m_pCells[2]),
                   PageMember::optional("m_pCells3", &m_pCells[3]),
                   PageMember::optional("m_pOperator0", &m_pOperators[0]),
                   PageMember::optional("m_pOperator1", &m_pOperators[1]),
                   PageMember::optional("m_pOperator2", &m_pOperators[2])},
                  {}) {}

void ActivityBranchCell::setUpRow(int branchIndex, const std::string& caption) {
    m_pMenu->setTouchPriority(0);
    m_pBtn->setTag(branchIndex);
    m_pDesc->setString(caption.c_str());
}

bool ActivityBranchCell::setRewardSlot(CCNode* slot, const ActivityBranchItem& record, const AwardIconInfo& display,
                                       const std::string& countText) {
    if (!slot || !m_pImageLoader) return true;
    slot->setVisible(true);
    if (!display.valid) return false;
    if (CCDraggableSprite* icon = dynamic_cast<CCDraggableSprite*>(slot)) {
        icon->setDirection(kNoMove);
        icon->setActionDelegate(this);
        CCDictionary* data = CCDictionary::create();
        data->setObject(CCInteger::create(int(record.type)), "type");
        data->setObject(CCInteger::create(int(record.value)), "value");
        data->setObject(CCInteger::create(int(record.size)), "size");
        icon->setUserObject(data);
    }
    CCSprite* icon = childSpriteOf(slot, kIconTag, true);
    if (!display.icon.empty()) m_pImageLoader->loadImage(display.icon, icon, true, nullptr, nullptr);
    if (!display.frame.empty()) {
        CCSprite* frame = childSpriteOf(icon, kIconTag, false);
        if (frame->initWithSpriteFrameName(display.frame.c_str())) frame->setPosition(centreOf(frame));
    }
    if (CCLabelTTF* text = dynamic_cast<CCLabelTTF*>(slot->getChildByTag(kTextTag)))
        text->setString(display.text.c_str());
    if (CCNode* count = slot->getChildByTag(kCountTag)) {
        count->setVisible(!countText.empty());
        if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(count->getChildByTag(1))) label->setString(countText.c_str());
    }
    return true;
}

void ActivityBranchCell::showOperator(int index, const char* frame) {
    CCSprite* sign = getOperator(index);
    if (!sign) return;
    sign->initWithSpriteFrameName(frame);
    sign->setVisible(true);
}

void ActivityBranchCell::finishSlots(int used) {
    for (int s = used; s < kSlotCount; ++s) {
        if (m_pCells[s]) m_pCells[s]->setVisible(false);
        if (CCSprite* before = getOperator(s - 1)) before->setVisible(false);
    }
    const float spacing = m_pCells[1]->getPositionX() - m_pCells[0]->getPositionX();
    const float middle = m_pCellsNode->getContentSize().width * 0.5f;
    for (int k = 0; k < used; ++k) {
        if (!m_pCells[k]) continue;
        const float x = middle + spacing * (float(k) - float(used - 1) * 0.5f);
        m_pCells[k]->setPositionX(x);
        CCSprite* after = getOperator(k);
        if (after && after->isVisible()) after->setPositionX(x + spacing * 0.5f);
    }
}

void ActivityBranchCell::draggableSpriteClicked(CCDraggableSprite* sprite) { onRewardTouched(sprite); }

void ActivityBranchCell::onRewardTouched(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    CCDictionary* record = node ? dynamic_cast<CCDictionary*>(node->getUserObject()) : nullptr;
    if (!record) return;
    ActivityBranchItem award;
    const int type = integerOf(record, "type"), value = integerOf(record, "value"), size = integerOf(record, "size");
    if (type < 0 || value < 0 || size < 0) return;
    award.type = uint32_t(type);
    award.value = uint32_t(value);
    award.size = uint32_t(size);
    if (type == kItemAward) {
        if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(value))
            ItemTipDialog::showWithItem(item);
        return;
    }
    if (type == kHeroAward || type == kEquipmentAward) {
        ConfigDataManager* config = ConfigDataManager::getInstance();
        const CardCfg* card = type == kHeroAward ? static_cast<const CardCfg*>(config->getHeroCfg(unsigned(value)))
                                                 : config->getEquipmentCfg(unsigned(value));
        showCardCfgInfoDialog(card);
        return;
    }
    const std::string tips = TipsConfigTable::getInstance()->getTips(type, value);
    const AwardIconInfo display = AwardIconInfo::of(&award);
    if (!tips.empty() && display.valid)
        ExtendTipsDialog::showWithInfo(display.icon.c_str(), display.text.c_str(), tips.c_str());
}
