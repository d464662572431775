#include "SearchFriendListLayer.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "ListPageSupport.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SearchFriendCell.h"
#include "FriendSenders.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "SearchFriendListLayer";
const char* const kSheet = "ui_friend.plist";
const char* const kEditBoxBackground = "friend_inputText_bg.png";
const char* const kTypingFont = "Helvetica";
const int kFontSize = 24;
const CCSize kCellSize(621, 155);
const unsigned kEmptyNameText = 28001;
const unsigned kNobodyFoundText = 28002;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

CCScene* SearchFriendListLayer::scene() {
    return ListPageSupport::scene<SearchFriendListLayer>("SearchFriendListLayer");
}

SearchFriendListLayer::SearchFriendListLayer()
    : BasePage(kOwner, layoutFile(),
               {{"m_pTableViewFrame", &m_pTableViewFrame},
                {"m_pTabBtn", &m_pTabBtn},
                {"m_pTmpEditBoxBgSprite", &m_pTmpEditBoxBgSprite}},
               CallbackTable<SearchFriendListLayer>(
                   {{"onClickBackBtn", &SearchFriendListLayer::onClickBackBtn},
                    {"onClickSearchBtn", &SearchFriendListLayer::onClickSearchBtn},
                    {"onClickAddAllFriendBtn", &SearchFriendListLayer::onClickAddAllFriendBtn}})) {}

SearchFriendListLayer::~SearchFriendListLayer() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool SearchFriendListLayer::onLoaded() {
    if (!getRootNode()->getChildByTag(kEditBoxHolderTag) ||
        !dynamic_cast<CCLabelTTF*>(getRootNode()->getChildByTag(kHintLabelTag))) {
        CCLogError("%s: %s lacks the edit box's holder or hint", kOwner, layoutFile());
        return false;
    }
    m_pTabBtn->selected();
    createTableView();
    createEditBox();
    return true;
}

void SearchFriendListLayer::createTableView() {
    m_pTableView = CCTableViewExt::create();
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0, 0));
    m_pTableView->setPosition(CCPoint(0, 0));
    m_pTableView->setViewSize(m_pTableViewFrame->getContentSize());
    m_pTableViewFrame->addChild(m_pTableView, 1);
    m_pTableView->m_tCellSize = kCellSize;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_uRowCount = unsigned(BuddyDataManager::getInstance()->getSearchFriendList().size()) + 1;
}

void SearchFriendListLayer::createEditBox() {
    CCNode* holder = getRootNode()->getChildByTag(kEditBoxHolderTag);
    CCLabelTTF* hint = static_cast<CCLabelTTF*>(getRootNode()->getChildByTag(kHintLabelTag));
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kEditBoxBackground);
    if (background) background->setOpacity(0);
    m_pEditBox = CCEditBox::create(holder->getContentSize(), background);
    m_pEditBox->setFont(CCLabelTTFLoaderExt::getDefaultFontName(), kFontSize);
    m_pEditBox->setFontColor(hint->getColor());
    m_pEditBox->setPlaceHolder(hint->getString());
    m_pEditBox->setPlaceholderFontColor(hint->getColor());
    m_pEditBox->setPlaceholderFont(kTypingFont, kFontSize);
    m_pEditBox->setMaxLength(kMaxNameLength);
    m_pEditBox->setAnchorPoint(CCPoint(0, 0));
    m_pEditBox->setReturnType(kKeyboardReturnTypeDone);
    m_pEditBox->setDelegate(this);
    holder->addChild(m_pEditBox);
    hint->removeFromParentAndCleanup(true);
}

void SearchFriendListLayer::editBoxEditingDidBegin(CCEditBox* editBox) { editBox->setFont(kTypingFont, kFontSize); }

void SearchFriendListLayer::editBoxEditingDidEnd(CCEditBox* editBox) { editBox->setFont(kTypingFont, kFontSize); }

void SearchFriendListLayer::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    BuddyDataManager::getInstance()->requestSearchList();
}

void SearchFriendListLayer::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCTableViewItem* SearchFriendListLayer::createTableViewItem(CCTableViewExt* table, unsigned int index) {
    const bool player = index + 1 < table->m_uRowCount;
    SearchFriendCell* cell = SearchFriendCell::createWithCCBI(player ? SearchFriendCell::playerLayoutFile()
                                                                     : SearchFriendCell::refreshLayoutFile());
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}

void SearchFriendListLayer::onClickBackBtn(CCObject*) { Notification::post<kLeaveFriendSearch>(); }

void SearchFriendListLayer::onClickSearchBtn(CCObject*) {
    const std::string name = m_pEditBox->getText();
    if (name.empty()) return showMessageTips(text(kEmptyNameText).c_str());
    FriendSenders::sendSearchFriend(name);
}

void SearchFriendListLayer::onClickAddAllFriendBtn(CCObject*) {
    BuddyDataManager* buddies = BuddyDataManager::getInstance();
    const std::string request = text(SearchFriendCell::kRequestText);
    // A copy: the answers change the list.
    const std::vector<BuddyDataManager::Entry> players = buddies->getSearchFriendList();
    for (const BuddyDataManager::Entry& player : players)
        if (!buddies->hasFriend(player->getId()))
            FriendSenders::sendRequestAddFriend(uint32_t(player->getId()), request);
}

NotificationHandlers<SearchFriendListLayer> SearchFriendListLayer::notifications() {
    return {on<kFriendRequestAnswered>(&SearchFriendListLayer::onFriendRequestAnswered),
            on<kFriendSuggestions>(&SearchFriendListLayer::onFriendRequestAnswered),
            on<kFriendSearchAnswered>(&SearchFriendListLayer::onFriendSearchAnswered)};
}

void SearchFriendListLayer::onFriendRequestAnswered() { refreshTable(); }

void SearchFriendListLayer::onFriendSearchAnswered() {
    if (BuddyDataManager::getInstance()->getSearchFriendList().empty())
        showMessageTips(text(kNobodyFoundText).c_str());
    else
        refreshTable();
}

void SearchFriendListLayer::refreshTable() {
    m_pTableView->m_uRowCount = unsigned(BuddyDataManager::getInstance()->getSearchFriendList().size()) + 1;
    m_pTableView->reloadData();
    m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, 1));
}
