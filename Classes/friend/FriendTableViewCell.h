#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "FriendRow.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "NotificationSubscription.h"

class BuddyInfo;
class CCAsynImageLoader;

// One friend of the friend page: head icon, level, name, attack and defence ranges, and the
// leave-message button that opens the friend's information. Once that button is used, touching
// the row does nothing until a leave-message dialog has closed.
class FriendTableViewCell : public LayoutOwner<FriendTableViewCell, engine::extension::CCTableViewCell> {
public:
    static const char* layoutFile() { return FriendRow::layoutFile(); }

    // Null when the layout cannot be read or lacks a member.
    static FriendTableViewCell* create();

    bool init() override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    engine::CCSize getLayoutSize() const;
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    bool isButtonTouched() const { return m_buttonTouched; }
    // Nothing for null.
    void setBuddyInfo(const BuddyInfo* buddy);
    uint32_t getFriendId() const { return m_friendId; }

private:
    // Hears kLeaveMessageClosed.
    void onLeaveMessageClosed();
    FriendTableViewCell();

    void onClickLeaveMessageBtn(engine::CCObject* sender);

    engine::CCNode* m_pRootNode = nullptr;
    FriendRow m_row;
    uint32_t m_friendId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    bool m_buttonTouched = false;
    // What it hears, for its life.
    static NotificationHandlers<FriendTableViewCell> notifications();
    NotificationSubscription<FriendTableViewCell> m_notifications{*this, notifications()};
};
