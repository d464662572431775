#include "AwardModuleCell.h"

#include "AwardInfo.h"
#include "CoreTableRecords.h"
#include "IAwardList.h"
#include "LoadingPage.h"
#include "RewardSenders.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

#include <cstdio>

using namespace engine;

namespace {

const int kLoadingSeconds = 15;
const int kLoginDayGoal = 1, kShownLoginDays = 7;
const int kCountedTarget = 100;

}  // namespace

AwardModuleCell::AwardModuleCell()
    : LayoutOwner("AwardModuleCell",
                  {PageMember::optional("m_pName", &m_pName), PageMember::optional("m_pDesc", &m_pDesc),
                   PageMember::optional("m_pAvatarFrame", &m_pAvatarFrame),
                   PageMember::optional("m_pProgressNode", &m_pProgressNode),
                   PageMember::optional("m_pCellButton", &m_pCellButton)},
                  {}) {}

void AwardModuleCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (m_pCellButton) m_pCellButton->setTarget(this, menu_selector(AwardModuleCell::onCellButtonClicked));
    if (m_pPage) setAwardInfo(m_pPage->getAwardInfoAt(index));
}

std::string AwardModuleCell::progressText(const AwardInfo& info) {
    char text[64];
    const int target = info.cfg ? info.cfg->process_value : 0;
    if (target < kCountedTarget) {
        const unsigned shown = info.cfg && info.cfg->process_type == kLoginDayGoal ? kShownLoginDays : unsigned(target);
        std::snprintf(text, sizeof text, "%u/%u", info.complete_num, shown);
    } else {
        std::snprintf(text, sizeof text, "%d/1", info.isFinished() ? 1 : 0);
    }
    return text;
}

void AwardModuleCell::setAwardInfo(const AwardInfo* info) {
    if (!info || !info->cfg) return;
    if (m_pName) m_pName->setString(info->cfg->comment0.c_str());
    if (m_pDesc) m_pDesc->setString(info->cfg->comment1.c_str());
    if (CCSprite* frame = m_pAvatarFrame) {
        CCSprite* icon = dynamic_cast<CCSprite*>(frame->getChildByTag(kIconTag));
        if (!icon) {
            icon = CCSprite::create();
            const CCSize size = frame->getContentSize();
            icon->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
            frame->addChild(icon, -1, kIconTag);
        }
        if (m_pImageLoader) m_pImageLoader->loadImage(info->cfg->pic_path, icon, true, nullptr, nullptr);
    }
    if (m_pProgressNode)
        if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_pProgressNode->getChildByTag(kProgressTag)))
            label->setString(progressText(*info).c_str());
    if (m_pCellButton) {
        m_pCellButton->setVisible(!info->get_awarded);
        m_pCellButton->setEnabled(info->isFinished());
        m_pCellButton->setUserObject(CCInteger::create(info->cfg->id));
    }
}

void AwardModuleCell::onCellButtonClicked(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    CCInteger* id = item ? dynamic_cast<CCInteger*>(item->getUserObject()) : nullptr;
    if (!id || !m_pPage) return;
    m_pPage->setPendingAwardId(unsigned(id->getValue()));
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    RewardSenders::sendReceiveAwardModuleAward(uint32_t(id->getValue()));
}
