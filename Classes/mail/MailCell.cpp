#include "MailCell.h"

#include "CardAttributeUnit.h"
#include "NotificationHandlers.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "MailConfigTable.h"
#include "MailInfo.h"
#include "MailRows.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCHtmlTTF.h"

#include <string>

using namespace engine;

namespace {

const uint32_t kProcessedMail = 3;
const char* const kLevelText = "LV 50";

}  // namespace

MailCell::MailCell()
    : LayoutOwner("MailCell",
                  {{"m_pLabelType", &m_pLabelType},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pHead", &m_pHead},
                   {"m_pStatus", &m_pStatus},
                   {"m_pDealBtn", &m_pDealBtn},
                   {"m_pLabelLevel", &m_pLabelLevel}},
                  {}) {}

MailCell::~MailCell() {}

void MailCell::onEnter() {
    CCNode::onEnter();
    m_pDealBtn->setTarget(this, menu_selector(MailCell::onDealBtnClick));
}

void MailCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (const MailInfo* mail = m_pRows ? m_pRows->mailAtRow(index) : nullptr) setMailInfo(*mail, index);
}

void MailCell::setMailInfo(const MailInfo& mail, unsigned row) {
    m_mailId = mail.getId();
    std::string content;
    if (const qorv::MailCfg* config = mail.getMailCfg()) {
        m_pLabelType->setString(config->title.c_str());
        mail.getContent(content);
    } else {
        m_pLabelType->setString("");
    }
    m_pLabelDesc->setString(content.c_str());
    m_pStatus->setVisible(mail.getState() == kProcessedMail);
    m_pDealBtn->setUserObject(CCInteger::create(int(row)));
    m_pLabelLevel->setString(kLevelText);
    setHeadIcon(mail.getUserFirstHeroInfoId());
}

void MailCell::setHeadIcon(uint32_t heroId) {
    CCSprite* head = childSpriteOf(m_pHead, kHeadTag, true);
    if (!m_pImageLoader) return;
    CCSprite* background = childSpriteOf(head, kStarBackgroundTag, false);
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(heroId);
    if (!hero) return;
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(hero->star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        background->setDisplayFrame(frame);
    const CCSize backgroundSize = background->getContentSize();
    background->setPosition(CCPoint(backgroundSize.width * 0.5f, backgroundSize.height * 0.5f));
    m_pImageLoader->loadImage(hero->icon_path, head, true, nullptr, nullptr);
}

void MailCell::onDealBtnClick(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    Notification::post<kMailDealPressed>(nullptr, dynamic_cast<CCInteger*>(button->getUserObject()));
}

NotificationHandlers<MailCell> MailCell::notifications() { return {on<kMailProcessed>(&MailCell::onMailProcessed)}; }

void MailCell::onMailProcessed(engine::CCInteger* first) {
    CCInteger* id = first;
    if (id && uint32_t(id->getValue()) == m_mailId) m_pStatus->setVisible(true);
}
