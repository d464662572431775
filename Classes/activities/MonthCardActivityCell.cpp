#include "MonthCardActivityCell.h"

#include "MonthCardModel.h"
#include "QorvLanguage.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

#include <cstdio>

using namespace engine;

namespace {

const char kGoldIcon[] = "mainresource/icon/beCurrent/1.png";
const unsigned kUsedDaysText = 32054, kGoldWord = 10051;

std::string goldText(uint32_t amount) {
    char text[256];
    std::snprintf(text, sizeof text, "%u%s", amount, QorvLanguage::getInstance()->getText(kGoldWord).c_str());
    return text;
}

}  // namespace

MonthCardActivityCell* MonthCardActivityCell::create() {
    MonthCardActivityCell* cell = new MonthCardActivityCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

MonthCardActivityCell::MonthCardActivityCell()
    : LayoutOwner("MonthCardActivityCell",
                  {{"m_pDesc", &m_pDesc},
                   PageMember::optional("m_pDescLeft", &m_pDescLeft),
                   PageMember::optional("m_pDescRight", &m_pDescRight),
                   {"m_pCellsNode", &m_pCellsNode},
                   {"m_pCells0", &m_pCells[0]},
                   {"m_pCells1", &m_pCells[1]},
                   {"m_pMenu", &m_pMenu},
                   {"m_pBuyBtn", &m_pBuyBtn},
                   {"m_pGainBtn", &m_pGainBtn}},
                  {}) {}

void MonthCardActivityCell::setMonthCardCfg(const MonthCardCfg* offer) {
    if (!offer) return;
    m_offerId = offer->id;
    if (!members().allBound(layoutFile())) return;
    m_pMenu->setTouchPriority(0);
    m_pBuyBtn->setTag(int(offer->id));
    m_pGainBtn->setTag(int(offer->id));
    const MonthCardModel* model = MonthCardModel::getInstance();
    m_pDesc->setString(offer->comment.c_str());
    if (m_pDescLeft) m_pDescLeft->setString(offer->comment_1.c_str());
    if (m_pDescRight)
        m_pDescRight->setString(
            QorvLanguage::getInstance()
                ->getTextWithNumbers(kUsedDaysText, 2, {int(model->getUsedDays(offer->id)), int(offer->award_count)})
                .c_str());
    setIconSlot(m_pCells[0], kGoldIcon, goldText(offer->cost_gold));
    setIconSlot(m_pCells[1], kGoldIcon, goldText(offer->award_value_1));
    if (model->getCardId() != offer->id) return;
    if (model->hasActiveCard()) m_pBuyBtn->setEnabled(false);
    if (model->isAwardTakenToday()) m_pGainBtn->setEnabled(false);
}

void MonthCardActivityCell::setIconSlot(CCNode* slot, const std::string& icon, const std::string& text) {
    if (!slot) return;
    CCSprite* sprite = dynamic_cast<CCSprite*>(slot->getChildByTag(kIconTag));
    if (!sprite) {
        sprite = CCSprite::create();
        const CCSize size = slot->getContentSize();
        sprite->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        slot->addChild(sprite, -1, kIconTag);
    }
    if (!icon.empty() && m_pImageLoader) m_pImageLoader->loadImage(icon, sprite, true, nullptr, nullptr);
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(slot->getChildByTag(kTextTag))) label->setString(text.c_str());
}
