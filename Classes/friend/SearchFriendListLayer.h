#pragma once

#include "BasePage.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCMenuItem;
class CCScene;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// The friend search: players in pages of ten, suggested by the server when the page opens or
// found by name, each with a make-friend button, and a last row that asks for the next page of
// suggestions. The add-all button asks every listed player who is not a friend yet.
class SearchFriendListLayer : public BasePage,
                              public engine::extension::CCEditBoxDelegate,
                              public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/searchfriendlistpage.ccbi"; }
    static const int kEditBoxHolderTag = 6;
    static const int kHintLabelTag = 7;
    static const int kMaxNameLength = 16;

    static engine::CCScene* scene();
    static SearchFriendListLayer* create() { return BasePage::create<SearchFriendListLayer>(); }
    ~SearchFriendListLayer() override;

    void onEnter() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    CCTableViewExt* getTableView() const { return m_pTableView; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    // Hears kFriendRequestAnswered, kFriendSuggestions.
    void onFriendRequestAnswered();
    // Hears kFriendSearchAnswered.
    void onFriendSearchAnswered();
    friend class ListPageSupport;
    SearchFriendListLayer();

    bool onLoaded() override;

    void createTableView();
    void createEditBox();
    void refreshTable();
    void onClickBackBtn(engine::CCObject* sender);
    void onClickSearchBtn(engine::CCObject* sender);
    void onClickAddAllFriendBtn(engine::CCObject* sender);

    engine::CCNode* m_pTableViewFrame = nullptr;
    engine::CCMenuItem* m_pTabBtn = nullptr;
    engine::extension::CCScale9Sprite* m_pTmpEditBoxBgSprite = nullptr;
    CCTableViewExt* m_pTableView = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SearchFriendListLayer> notifications();
    NotificationSubscription<SearchFriendListLayer> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
