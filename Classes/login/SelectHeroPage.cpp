#include "SelectHeroPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "AudioManager.h"
#include "BlackWords.h"
#include "CCDirector.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "MusicType.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RandomNameGenerator.h"
#include "WaittingPage.h"
#include "actions/CCCallFunc.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCJumpBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "base/net/NetManager.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CharacterBoundaries.h"

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "SelectHeroPage";

const char* const kLayoutFile = "ui_ccb/select_hero_page.ccbi";
const char* const kSheet = "ui_select_hero.plist";
const char* const kInputBackground = "select_hero_input_bg.png";
const char* const kHeadLightFrame = "select_hero_head_cell_light.png";
const int kLayoutZOrder = 10;
const int kAvatarMenuTag = 100;
const int kIconHolderTag = 1001;
const int kIconBackgroundTag = 1000;
const int kNameFontSize = 24;
const int kCreateTimeout = 20;
const float kSlideSeconds = 0.2f;
const float kDiceSeconds = 0.6f;
const int kNameEmptyText = 43101;
const int kNameTooLongText = 43102;
const int kForbiddenWordText = 43078;
const int kCreationRefusedText = 910206;

struct HeroEntry {
    int id;
    const char* picture;
    const char* description;
};

const HeroEntry kHeroes[SelectHeroPage::kHeroCount] = {
    {141, "select_hero_xiaoqiao.png", "select_hero_xiaoqiao_desc.png"},
    {135, "select_hero_zhenji.png", "select_hero_zhenji_desc.png"},
    {133, "select_hero_huangyueying.png", "select_hero_huangyueying_desc.png"},
    {128, "select_hero_zhaoyun.png", "select_hero_zhaoyun_desc.png"},
    {136, "select_hero_zhangliao.png", "select_hero_zhangliao_desc.png"},
    {139, "select_hero_luxun.png", "select_hero_luxun_desc.png"},
};

void showTip(int textId) { GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(textId)); }

void setFrame(CCSprite* sprite, const char* frameName) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

// The child with the tag, or an empty sprite created at the middle of the parent at z-order -1.
CCSprite* childSprite(CCNode* parent, int tag) {
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    const CCSize size = parent->getContentSize();
    sprite->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(sprite, -1, tag);
    return sprite;
}

}  // namespace

SelectHeroPage::SelectHeroPage()
    : BasePage(kOwner, kLayoutFile,
               {{"m_pItemDice", &m_pMenuItemDice},
                {"m_pManHeroNode", &m_pManHeroNode},
                {"m_pWomanHeroNode", &m_pWomanHeroNode},
                {"m_pSpriteManHero", &m_pSpriteManHero},
                {"m_pSpriteManHeroDesc", &m_pSpriteManHeroDesc},
                {"m_pSpriteWomanHero", &m_pSpriteWomanHero},
                {"m_pSpriteWomanHeroDesc", &m_pSpriteWomanHeroDesc},
                {"m_pInputNode", &m_pInputNode},
                {"m_pLabelTTF", &m_pLabelTTF},
                {"m_pInputBoxBG", &m_pInputBoxBG}},
               CallbackTable<SelectHeroPage>({{"onClickConfirmSelectBtn", &SelectHeroPage::onClickConfirmSelectBtn},
                                              {"onClickAvatarCell", &SelectHeroPage::onClickAvatarCell},
                                              {"onClickDiceItem", &SelectHeroPage::onClickDiceItem}})) {
    for (int i = 0; i < kHeroCount; ++i) {
        m_heroIds[i] = kHeroes[i].id;
        m_pictureNames[i] = kHeroes[i].picture;
        m_descriptionNames[i] = kHeroes[i].description;
    }
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_centre = CCPoint(0.5f * window.width, 0.5f * window.height);
    m_manStart = CCPoint(-0.5f * window.width, 0.5f * window.height);
    m_womanStart = CCPoint(1.5f * window.width, 0.5f * window.height);
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    if (!NetManager::getInstance()->isConnected(dispatcher->currentServerId())) dispatcher->connectToDefaultServer();
}

SelectHeroPage::~SelectHeroPage() {
    CC_SAFE_RELEASE(m_pNameBox);
    CC_SAFE_RELEASE(m_pHeadLight);
    CC_SAFE_RELEASE(m_pSlideAction);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

int SelectHeroPage::heroId(int index) { return index >= 0 && index < kHeroCount ? kHeroes[index].id : 0; }

int SelectHeroPage::rootZOrder() const { return kLayoutZOrder; }

bool SelectHeroPage::onLoaded() {
    decorateAvatars();
    m_pManHeroNode->setPosition(m_manStart);
    m_pWomanHeroNode->setPosition(m_centre);
    m_pShownFrame = m_pWomanHeroNode;
    createNameBox();
    createHeadLight();
    m_pNameBox->setText(RandomNameGenerator::getInstance()->makeName().c_str());
    return true;
}

void SelectHeroPage::decorateAvatars() {
    CCNode* avatars = getRootNode()->getChildByTag(kAvatarMenuTag);
    if (!avatars) return;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    for (int i = 0; i < kHeroCount; ++i) {
        CCNode* item = dynamic_cast<CCMenuItem*>(avatars->getChildByTag(i));
        const HeroCfg* hero = tables->getHeroCfg(static_cast<unsigned>(m_heroIds[i]));
        if (item && hero) decorateAvatar(item, *hero);
    }
}

// The hero's icon over its rarity background, in a holder beneath the button's own image.
void SelectHeroPage::decorateAvatar(CCNode* item, const HeroCfg& hero) {
    CCSprite* holder = childSprite(item, kIconHolderTag);
    CCSprite* background = childSprite(holder, kIconBackgroundTag);
    setFrame(background, CardAttributeUnit::getSmallCardBgByStar(hero.star).c_str());
    const CCSize size = background->getContentSize();
    background->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    m_imageLoader.loadImage(hero.icon_path, holder, true, nullptr, nullptr);
}

void SelectHeroPage::createNameBox() {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kInputBackground);
    if (background) background->setOpacity(0);
    m_pNameBox = CCEditBox::create(m_pInputNode->getContentSize(), background);
    m_pNameBox->retain();
    const char* font = CCLabelTTFLoaderExt::getDefaultFontName();
    m_pNameBox->setFont(font, kNameFontSize);
    m_pNameBox->setPlaceholderFont(font, kNameFontSize);
    m_pNameBox->setFontColor(m_pLabelTTF->getColor());
    m_pNameBox->setPlaceholderFontColor(m_pLabelTTF->getColor());
    m_pNameBox->setPlaceHolder(m_pLabelTTF->getString());
    // The box takes no more than the name rule accepts, so a name typed in full is never refused
    // for its length after the fact.
    m_pNameBox->setMaxLength(kMaxNameCharacters);
    m_pNameBox->setAnchorPoint(CCPoint(0, 0));
    m_pNameBox->setReturnType(kKeyboardReturnTypeDone);
    m_pInputNode->addChild(m_pNameBox);
    m_pLabelTTF->removeFromParentAndCleanup(true);
}

void SelectHeroPage::createHeadLight() {
    m_pHeadLight = CCSprite::createWithSpriteFrameName(kHeadLightFrame);
    if (!m_pHeadLight) m_pHeadLight = CCSprite::create();
    m_pHeadLight->retain();
    m_pHeadLight->setScale(0.98f);
    m_pHeadLight->setAnchorPoint(CCPoint(0, 0));
    m_pHeadLight->setPosition(CCPoint(-6, -6));
    if (CCNode* avatars = getRootNode()->getChildByTag(kAvatarMenuTag)) {
        if (CCNode* avatar = avatars->getChildByTag(m_nSelectedIndex)) avatar->addChild(m_pHeadLight);
    }
    m_pHeadLight->runAction(
        CCRepeatForever::create(CCSequence::createWithTwoActions(CCFadeOut::create(0.5f), CCFadeIn::create(0.5f))));
}

void SelectHeroPage::onEnter() {
    BasePage::onEnter();
    AudioManager::getInstance()->playMusic(kMusicSelectHero);
    m_notifications.start();
    stopAllActions();
}

void SelectHeroPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

const HeroCfg* SelectHeroPage::selectedHero() const {
    return ConfigDataManager::getInstance()->getHeroCfg(static_cast<unsigned>(m_heroIds[m_nSelectedIndex]));
}

void SelectHeroPage::onClickAvatarCell(CCObject* sender) {
    CCNode* avatar = dynamic_cast<CCNode*>(sender);
    if (!avatar || avatar->getTag() == m_nSelectedIndex) return;
    if (avatar->getTag() < 0 || avatar->getTag() >= kHeroCount) return;
    m_pHeadLight->removeFromParentAndCleanup(false);
    avatar->addChild(m_pHeadLight);
    m_pShownFrame->setVisible(false);
    m_nSelectedIndex = avatar->getTag();
    showHero(m_nSelectedIndex);
}

// The hero's frame comes in from its side of the screen: women from the right, men from the left.
void SelectHeroPage::showHero(int index) {
    const bool woman = index < kFirstMan;
    CCNode* frame = woman ? m_pWomanHeroNode : m_pManHeroNode;
    CCNode* other = woman ? m_pManHeroNode : m_pWomanHeroNode;
    CCSprite* picture = woman ? m_pSpriteWomanHero : m_pSpriteManHero;
    CCSprite* description = woman ? m_pSpriteWomanHeroDesc : m_pSpriteManHeroDesc;
    frame->setVisible(true);
    other->setVisible(false);
    setFrame(picture, m_pictureNames[index].c_str());
    setFrame(description, m_descriptionNames[index].c_str());
    if (description) description->setAnchorPoint(CCPoint(0, 1));
    frame->setPosition(woman ? m_womanStart : m_manStart);

    m_pShownFrame = frame;
    if (m_pSlideAction) {
        m_pShownFrame->stopAction(m_pSlideAction);  // found on whichever frame it runs
        m_pSlideAction->release();
    }
    m_pSlideAction = CCMoveTo::create(kSlideSeconds, m_centre);
    m_pSlideAction->retain();
    m_pShownFrame->runAction(m_pSlideAction);
}

void SelectHeroPage::onClickDiceItem(CCObject*) {
    m_pMenuItemDice->setEnabled(false);
    const float height = m_pMenuItemDice->getContentSize().height * 0.5f;
    m_pMenuItemDice->runAction(CCJumpBy::create(kDiceSeconds, CCPoint(0, 0), height, 1));
    m_pMenuItemDice->runAction(
        CCSequence::createWithTwoActions(CCRotateBy::create(kDiceSeconds, 720),
                                         CCCallFunc::create(this, callfunc_selector(SelectHeroPage::onDiceStopped))));
}

void SelectHeroPage::onDiceStopped() {
    m_pMenuItemDice->setEnabled(true);
    m_pNameBox->setText(RandomNameGenerator::getInstance()->makeName().c_str());
}

int SelectHeroPage::nameRefusal(const std::string& name) {
    if (name.empty()) return kNameEmptyText;
    if (characterBoundaries(name).size() - 1 > static_cast<std::size_t>(kMaxNameCharacters)) return kNameTooLongText;
    if (containsBlackWord(name.c_str())) return kForbiddenWordText;
    return 0;
}

void SelectHeroPage::onClickConfirmSelectBtn(CCObject*) {
    if (!selectedHero() || !m_pNameBox) return;
    const std::string name = m_pNameBox->getText() ? m_pNameBox->getText() : "";
    if (const int refusal = nameRefusal(name)) {
        showTip(refusal);
        return;
    }
    LoadingPage::getInstance()->show(kCreateTimeout);
    LoginHandler::getInstance()->createRole(name, m_heroIds[m_nSelectedIndex]);
}

NotificationHandlers<SelectHeroPage> SelectHeroPage::notifications() {
    return {on<kRoleCreated>(&SelectHeroPage::hearRoleCreated),
            on<kOpenRoleCreation>(&SelectHeroPage::onOpenRoleCreation)};
}

void SelectHeroPage::hearRoleCreated(engine::CCInteger* first) { onRoleCreated(first); }

void SelectHeroPage::onOpenRoleCreation() { LoadingPage::getInstance()->hide(); }

// Accepted: the hero's picture and background are preloaded before the animation scene opens.
void SelectHeroPage::onRoleCreated(CCObject* result) {
    LoadingPage::getInstance()->hide();
    CCInteger* code = dynamic_cast<CCInteger*>(result);
    if (!code || code->getValue() != 0) {
        showTip(kCreationRefusedText);
        return;
    }
    const HeroCfg* hero = selectedHero();
    WaittingPage* wait = WaittingPage::getInstance();
    if (!hero || !wait) return;
    wait->addImageFile(CCString::create(hero->pic_path));
    wait->addImageFile(CCString::create(CardAttributeUnit::getCardBgByStar(hero->star)));
    wait->startLoading<kShowSelectedHero>(nullptr, CCInteger::create(m_heroIds[m_nSelectedIndex]));
}
