#pragma once

#include <string>

#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

struct HeroCfg;

namespace engine {
class CCInteger;
class CCAction;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
namespace extension {
class CCEditBox;
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

// Where a new player picks one of six heroes (three women, three men) and names the role: the
// avatars show the heroes' icons, the picked one slides in with its picture and description, the
// dice fills the name box with a random name and the confirm button checks the name and asks the
// server to create the role. An accepted role hands over to the selected-hero animation.
class SelectHeroPage : public BasePage {
public:
    static const int kHeroCount = 6;
    // Indices below this are women, shown in the women's frame.
    static const int kFirstMan = 3;
    // A role name holds at most this many characters.
    static const int kMaxNameCharacters = 6;

    static SelectHeroPage* create() { return BasePage::create<SelectHeroPage>(); }
    ~SelectHeroPage() override;

    void onEnter() override;
    void onExit() override;

    void onClickAvatarCell(engine::CCObject* sender);
    void onClickDiceItem(engine::CCObject* sender);
    void onClickConfirmSelectBtn(engine::CCObject* sender);

    // The language text that refuses the name, or 0 for a name that may be sent.
    static int nameRefusal(const std::string& name);
    static int heroId(int index);

    int getSelectedIndex() const { return m_nSelectedIndex; }
    engine::extension::CCEditBox* getNameBox() const { return m_pNameBox; }
    engine::CCSprite* getHeadLight() const { return m_pHeadLight; }
    engine::CCNode* getShownFrame() const { return m_pShownFrame; }

private:
    // Hears kRoleCreated.
    void hearRoleCreated(engine::CCInteger* first);
    // Hears kOpenRoleCreation.
    void onOpenRoleCreation();
    friend class ListPageSupport;
    SelectHeroPage();

    bool onLoaded() override;
    int rootZOrder() const override;

    const HeroCfg* selectedHero() const;
    void decorateAvatars();
    void decorateAvatar(engine::CCNode* item, const HeroCfg& hero);
    void createNameBox();
    void createHeadLight();
    void showHero(int index);
    void onDiceStopped();
    void onRoleCreated(engine::CCObject* result);

    std::string m_pictureNames[kHeroCount];
    std::string m_descriptionNames[kHeroCount];
    int m_heroIds[kHeroCount];
    engine::CCMenuItem* m_pMenuItemDice = nullptr;
    engine::CCNode* m_pManHeroNode = nullptr;
    engine::CCNode* m_pWomanHeroNode = nullptr;
    engine::CCSprite* m_pSpriteManHero = nullptr;
    engine::CCSprite* m_pSpriteManHeroDesc = nullptr;
    engine::CCSprite* m_pSpriteWomanHero = nullptr;
    engine::CCSprite* m_pSpriteWomanHeroDesc = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCLabelTTF* m_pLabelTTF = nullptr;
    engine::extension::CCScale9Sprite* m_pInputBoxBG = nullptr;
    engine::extension::CCEditBox* m_pNameBox = nullptr;
    int m_nSelectedIndex = 0;
    engine::CCSprite* m_pHeadLight = nullptr;
    engine::CCPoint m_centre;
    engine::CCPoint m_manStart;
    engine::CCPoint m_womanStart;
    engine::CCNode* m_pShownFrame = nullptr;
    // Retained while held, so that stopping a slide that has ended is harmless.
    engine::CCAction* m_pSlideAction = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SelectHeroPage> notifications();
    NotificationSubscription<SelectHeroPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
