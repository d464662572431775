#pragma once

#include "ObserverProtocol.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class ItemInfo;
namespace engine {
class CCNode;
}

// Shown when the server has accepted the start of a book compound: the compound's length, the
// player's own war-free shield time left and a shield item to use at once (when one is held) or
// to buy (item 110).
class CompoundStartBookDialog : public CCDialog, public ObserverProtocol {
public:
    static constexpr int kBoughtItem = 110;
    static constexpr int kCompoundSeconds = 3600;

    // Null when the layout cannot be read.
    static CompoundStartBookDialog* createWithCCBI(const char* file);
    // Adds the dialog to the running scene (z-order 100, tag -1) and fills it; null offers item 110.
    void showWithItem(const ItemInfo* item);

    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    void onClickUseBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickBuyItem(engine::CCObject* sender);

    const ItemInfo* getShownItem() const { return m_pItem; }

private:
    CompoundStartBookDialog() = default;
    engine::CCNode* member(const char* name);
    void setLabel(const char* name, const std::string& text);
    void showHeld(const ItemInfo* item);

    const ItemInfo* m_pItem = nullptr;
    CCAsynImageLoader m_imageLoader;
};
