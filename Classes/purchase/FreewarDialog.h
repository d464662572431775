#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class GameItemCfg;
class ItemInfo;
namespace engine {
class CCLabelTTF;
class CCNode;
class CCSprite;
}  // namespace engine

// The dialog that uses a held war-free shield item: its icon, name, the shield's length, the
// description, the price and the count held; the use button sends C2S_UseItem while the item may
// still be used today.
class FreewarDialog : public LayoutOwner<FreewarDialog, CCDialog> {
public:
    FreewarDialog();
    static constexpr int kIconTag = 1001;
    static constexpr int kNoUsesText = 99940;
    static constexpr int kDescText = 43148;

    // Shows the dialog on the running scene and fills it from the item.
    void showWithItem(const ItemInfo* item);

    // The item's icon in the frame: sprite tag 1001 holding the star background.
    static void setItemIcon(engine::CCNode* frame, const GameItemCfg* item, CCAsynImageLoader* loader);
    // "%02d:%02d:%02d" of hours, minutes and seconds.
    static std::string clockText(int seconds);
    // Text 43148 with "#1#" replaced by the whole hours.
    static std::string hoursText(int hours);
    // Sends C2S_UseItem for the held item while it may still be used today, else tip 99940;
    // true when sent.
    static bool useShieldItem(const ItemInfo* item);

    void onClickUseBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

private:
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelItemName = nullptr;
    engine::CCLabelTTF* m_pLabelFreewarTime = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCLabelTTF* m_pLabelItemNum = nullptr;
    const ItemInfo* m_pItem = nullptr;
    CCAsynImageLoader m_imageLoader;
};
