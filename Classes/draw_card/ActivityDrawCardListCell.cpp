#include "ActivityDrawCardListCell.h"

#include <string>

#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "QorvLanguage.h"
#include "ServerTime.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const unsigned kUnlimitedText = 26030;
const unsigned kUnavailableText = 26036;
const unsigned kSingleLimit = 6;
const unsigned kTenLimit = 3;
const int kIconTag = 1;
const int kPriceTag = 2;

}  // namespace

ActivityDrawCardListCell* ActivityDrawCardListCell::create() {
    ActivityDrawCardListCell* cell = new ActivityDrawCardListCell;
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

ActivityDrawCardListCell::ActivityDrawCardListCell()
    : LayoutOwner("ActivityDrawCardListCell",
                  {PageMember::optional("m_pAvatar", &m_pAvatar), PageMember::optional("m_pMark", &m_pMark),
                   PageMember::optional("m_pTitle", &m_pTitle), PageMember::optional("m_pDesc", &m_pDesc),
                   PageMember::optional("m_pContinuousTitle", &m_pContinuousTitle),
                   PageMember::optional("m_pSingleTitle", &m_pSingleTitle),
                   PageMember::optional("m_pContinuousLeftCount", &m_pContinuousLeftCount),
                   PageMember::optional("m_pSingleLeftCount", &m_pSingleLeftCount),
                   PageMember::optional("m_pLeftTimeTitle", &m_pLeftTimeTitle),
                   PageMember::optional("m_pLeftTimeLabel", &m_pLeftTimeLabel),
                   PageMember::optional("m_pPriceNode", &m_pPriceNode)},
                  {}) {}

bool ActivityDrawCardListCell::leftCountText(int count, const DrawCardInfo& info, unsigned limitType,
                                             std::string& text) {
    if (count == -2) text = QorvLanguage::getInstance()->getText(kUnavailableText);
    if (count == -1) text = QorvLanguage::getInstance()->getText(kUnlimitedText);
    if (count < 0) return count >= -2;
    const DrawCardCfg& cfg = *info.cfg;
    text = std::to_string(count);
    for (size_t i = 0; i < cfg.limitTypes.size() && i < cfg.limitValues.size(); ++i) {
        if (cfg.limitTypes[i] != limitType) continue;
        text += "/" + std::to_string(cfg.limitValues[i]);
        break;
    }
    return true;
}

void ActivityDrawCardListCell::setInfo(DrawCardInfo* info) {
    if (!info || !info->cfg) return;
    const DrawCardCfg& cfg = *info->cfg;
    if (m_pImageLoader && m_pAvatar) m_pImageLoader->loadImage(cfg.icon1Path, m_pAvatar, false, nullptr, nullptr);
    if (m_pTitle) m_pTitle->setString(cfg.title1.c_str());
    if (m_pMark) {
        CCSpriteFrame* frame =
            cfg.markImage.empty()
                ? nullptr
                : CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(cfg.markImage.c_str());
        if (frame) m_pMark->setDisplayFrame(frame);
        m_pMark->setVisible(!cfg.markImage.empty());
    }
    if (m_pDesc) m_pDesc->setString(cfg.title2.c_str());
    std::string text;
    if (m_pSingleLeftCount && leftCountText(info->singleLeftCount, *info, kSingleLimit, text))
        m_pSingleLeftCount->setString(text.c_str());
    if (m_pContinuousLeftCount && leftCountText(info->continuousLeftCount, *info, kTenLimit, text))
        m_pContinuousLeftCount->setString(text.c_str());
    if (m_pLeftTimeLabel) {
        const uint64_t now = ServerTime::getInstance()->getCurrentTime();
        if (info->startTime == 0) {
            m_pLeftTimeLabel->setCountdown(0);
            m_pLeftTimeLabel->setString(QorvLanguage::getInstance()->getText(kUnlimitedText).c_str());
        } else if (now < info->endTime) {
            m_pLeftTimeLabel->setCountdown(int(info->endTime - now));
        } else {
            m_pLeftTimeLabel->setCountdown(0);
            m_pLeftTimeLabel->setString("");
        }
    }
    if (!m_pPriceNode) return;
    m_pPriceNode->setVisible(true);
    if (info->singleLeftCount >= -1)
        showPrice(cfg.priceType1, cfg.price1);
    else if (info->continuousLeftCount >= -1)
        showPrice(cfg.priceType2, cfg.price2);
    else
        m_pPriceNode->setVisible(false);
}

void ActivityDrawCardListCell::showPrice(unsigned currency, unsigned price) {
    const char* frameName = currency == 2 ? "icon_money.png" : currency == 1 ? "icon_gold.png" : nullptr;
    CCSprite* icon = dynamic_cast<CCSprite*>(m_pPriceNode->getChildByTag(kIconTag));
    CCSpriteFrame* frame =
        frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
    if (icon && frame) icon->setDisplayFrame(frame);
    if (CCLabelTTF* amount = dynamic_cast<CCLabelTTF*>(m_pPriceNode->getChildByTag(kPriceTag)))
        amount->setString(std::to_string(price).c_str());
}
