#include "StrengthenTableViewCell.h"

#include <algorithm>
#include <string>

#include "CardListRows.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"

using namespace engine;

namespace {

const int kIconTag = 1;
const int kFrameTag = 1;

void setText(CCNode* node, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setString(text.c_str());
}

}  // namespace

StrengthenTableViewCell* StrengthenTableViewCell::create() {
    auto* cell = new StrengthenTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

static_assert(StrengthenTableViewCell::kSlots == 4, "the table binds four slots");

StrengthenTableViewCell::StrengthenTableViewCell()
    : LayoutOwner("StrengthenTableViewCell",
                  {{"m_pMaterialNode_0", &m_pMaterialNode[0]},
                   {"m_pMaterialNode_1", &m_pMaterialNode[1]},
                   {"m_pMaterialNode_2", &m_pMaterialNode[2]},
                   {"m_pMaterialNode_3", &m_pMaterialNode[3]},
                   {"m_pBtnMaterial_0", &m_pMaterialBtn[0]},
                   {"m_pBtnMaterial_1", &m_pMaterialBtn[1]},
                   {"m_pBtnMaterial_2", &m_pMaterialBtn[2]},
                   {"m_pBtnMaterial_3", &m_pMaterialBtn[3]}},
                  {}) {}

CCNode* StrengthenTableViewCell::selectionMarkOf(CCNode* button) {
    CCNode* holder = button ? button->getChildByTag(kHolderTag) : nullptr;
    return holder ? holder->getChildByTag(kSelectionMark) : nullptr;
}

void StrengthenTableViewCell::setMaterial(int slot, const CardInfo* card, const std::vector<int>& selectedIds) {
    CCMenuItem* button = m_pMaterialBtn[slot];
    CCNode* node = m_pMaterialNode[slot];
    if (!card || !card->cfg) {
        button->setUserObject(nullptr);
        button->setVisible(false);
        node->setVisible(false);
        return;
    }
    button->setUserObject(CCInteger::create(static_cast<int>(card->id)));
    button->setVisible(true);
    node->setVisible(true);
    if (node->getParent() != button) {
        node->removeFromParentAndCleanup(false);
        node->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const CCSize size = button->getContentSize();
        node->setPosition(CCPoint(size.width / 2, size.height / 2));
        button->addChild(node, 0, kHolderTag);
    }
    if (CCNode* picture = node->getChildByTag(kPictureNode))
        CardListRows::showAvatar(picture, *card->cfg, m_pImageLoader, kIconTag, kFrameTag, 0);
    setText(node->getChildByTag(kLevelLabel), "LV" + std::to_string(card->level));
    setText(node->getChildByTag(kNameLabel), card->cfg->name);
    if (CCNode* stars = node->getChildByTag(kStarNode))
        for (int i = 1; i <= 5; ++i)
            if (CCNode* star = stars->getChildByTag(i)) star->setVisible(i <= card->cfg->star);
    if (CCNode* mark = node->getChildByTag(kSelectionMark))
        mark->setVisible(std::find(selectedIds.begin(), selectedIds.end(), static_cast<int>(card->id)) !=
                         selectedIds.end());
}
