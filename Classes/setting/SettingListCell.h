#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
struct SettingCfg;
namespace engine {
class CCSprite;
}

// One row of the settings page: the row's title picture and exactly one of its eight buttons, by
// the row's button type; a tap acts by the row's setting type.
class SettingListCell : public LayoutOwner<SettingListCell, CCTableViewItem> {
public:
    enum ButtonType { kForum = 1, kSwitch = 2, kWatch = 3, kFeedback = 4, kExchange = 5, kEnter = 6 };
    enum SetType {
        kNotAvailable = 1,
        kMusic = 2,
        kSoundEffects = 3,
        kNoticePad = 4,
        kStrategyGuide = 5,
        kBugFeedback = 6,
        kGiftCode = 7
    };
    static const int kMusicRow = 1003;
    static constexpr int kButtonCount = 8;

    // The member name of the button a row of this type and id shows with the switches as they are;
    // null for a type that shows none.
    static const char* buttonFor(int buttonType, int rowId);

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void showButtons(int buttonType);

public:
    SettingListCell();
    // The title and the eight buttons, each optional: what the layout lacks is not shown.

private:
    std::vector<PageMember> memberRows();

    const SettingCfg* row() const;
    void onClickBtn(engine::CCObject* sender);
    // What a tap does for the setting type; true when the buttons show anew after it.
    static bool act(int setType);
    static void openFeedback();

    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    // By the place of their names in the row's list of buttons.
    engine::CCNode* m_buttons[kButtonCount] = {};
};
