#include "ItemInfoDialog.h"

#include <string>

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

void setText(CCNode* node, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setString(text.c_str());
}

}  // namespace

ItemInfoDialog::ItemInfoDialog()
    : LayoutSubclass("ItemInfoDialog", {PageMember::optional("m_pLabelCurItemNum", &m_pLabelCurItemNum)}) {}

ItemInfoDialog* ItemInfoDialog::createWithItemCfg(int mode, const GameItemCfg* item, CCObject* leftTarget,
                                                  SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                                  SEL_MenuHandler rightSelector) {
    ItemInfoDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->bindMembers();
    dialog->setMode(mode);
    dialog->setCallbacks(leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setItemCfg(item);
    return dialog;
}

void ItemInfoDialog::setTitle(int) {
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("lan_words_title_book_piece.png");
    if (m_pTitleSprite && frame) m_pTitleSprite->setDisplayFrame(frame);
}

void ItemInfoDialog::setItemCfg(const GameItemCfg* item) {
    if (!item) return;
    setTitle(0);
    showItemAvatar(item);
    setText(blockMembers().desc, item->comment);
    setText(m_pLabelCurItemNum, std::to_string(DataManager::getInstance()->getItemCountByInfoId(item->id)));
    setButtonsCardId(item->id);
}

void ItemInfoDialog::showItemAvatar(const GameItemCfg* item) {
    const CardBlockMembers& block = blockMembers();
    if (block.avatarNode) block.avatarNode->setVisible(true);
    if (block.starNode) block.starNode->setVisible(true);
    CardBlockView::showPicture(block.avatarNode, item->star, item->card_path, imageLoader());
    CardBlockView::showStars(block.starNode, item->star);
    if (block.recarnateLevel) block.recarnateLevel->setVisible(false);
    CCSpriteFrame* words = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("lan_words_book_piece.png");
    if (block.faction && words) block.faction->setDisplayFrame(words);
    setText(block.name, item->name);
}

void ItemInfoDialog::onLeftButton() {
    if (m_left.installed()) {
        m_left.call(this);
        close();
        return;
    }
    Notification::post<kGuideProgress>();
}

void ItemInfoDialog::onRightButton() {
    if (m_right.installed()) m_right.call(this);
    close();
}

void ItemInfoDialog::onFrameTouched() {
    if (buttonsHidden()) close();
}
