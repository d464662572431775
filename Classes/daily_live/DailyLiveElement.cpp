#include "DailyLiveElement.h"

#include "ChatDialogManager.h"
#include "DailyLiveDataManager.h"
#include "DataManager.h"
#include "FunctionSwitch.h"
#include "GuideManager.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemLabel.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewMenu.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const unsigned kGotoText = 99927, kBeautyOffText = 43123;

template <int Id>
void post() {
    Notification::post<Id>();
}
template <int Id>
void post(int first) {
    Notification::post<Id>(nullptr, CCInteger::create(first));
}

void levelTip(int level, unsigned text) {
    showMessageTips((std::to_string(level) + QorvLanguage::getInstance()->getText(text)).c_str());
}

void startGuide(int group) {
    if (GuideManager::getInstance()->isFinished()) post<kStartWeakGuide>(group);
}

std::string format(const char* pattern, unsigned a, unsigned b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

DailyLiveElement::DailyLiveElement()
    : LayoutOwner("DailyLiveElement", {{"m_pBg", &m_pBg},
                                       {"m_pName", &m_pName},
                                       {"m_pPoint", &m_pPoint},
                                       {"m_pCount", &m_pCount},
                                       {"m_pGoto", &m_pGoto}}) {}

DailyLiveElement::~DailyLiveElement() { CC_SAFE_RELEASE(m_pGotoMenu); }

void DailyLiveElement::setTouchPriority(int priority) {
    m_nTouchPriority = priority;
    if (m_pGotoMenu) m_pGotoMenu->setTouchPriority(priority);
}

// The goto label becomes the one item of its own menu, where the label stood.
void DailyLiveElement::loadCCBI(const char* file) {
    CCTableViewItem::loadCCBI(file);
    CCLabelTTF* label = m_pGoto;
    CCNode* parent = label ? label->getParent() : nullptr;
    if (!parent) return;
    const CCPoint position = label->getPosition();
    const CCSize size = label->getContentSize();
    label->retain();
    label->removeFromParentAndCleanup(false);
    CCMenuItemLabel* item = CCMenuItemLabel::create(label, this, menu_selector(DailyLiveElement::onGotoClicked));
    label->release();
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(0, 0));
    item->setContentSize(size);
    CCTableViewMenu* menu = CCTableViewMenu::createWithItem(item);
    menu->setContentSize(size);
    menu->setPosition(position);
    menu->setTouchPriority(m_nTouchPriority);
    parent->addChild(menu);
    menu->retain();
    CC_SAFE_RELEASE(m_pGotoMenu);
    m_pGotoMenu = menu;
}

void DailyLiveElement::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const DailyLiveDataManager* days = DailyLiveDataManager::getInstance();
    const DailyLiveCfg* row = days->getDailyLiveCfgAt(index);
    m_nType = row ? row->type : -1;
    const unsigned done = days->getFinishCount(row ? unsigned(row->type) : 0);
    m_pName->setString(row ? row->name.c_str() : "");
    m_pPoint->setString(row ? format("+%u", unsigned(row->point)).c_str() : "");
    m_pCount->setString(row ? format("%u/%u", done, unsigned(row->count)).c_str() : "");
    m_pGoto->setString(row ? QorvLanguage::getInstance()->getText(kGotoText).c_str() : "");
    m_pBg->setVisible(index % 2 == 0);
}

void DailyLiveElement::onGotoClicked(CCObject*) {
    gotoActionScreen(m_nType, DataManager::getInstance()->getRoleInfo().level);
}

void DailyLiveElement::gotoActionScreen(int type, int level) {
    switch (type) {
        case 1:
        case 2:
        case 6:
            return post<kOpenStrengthenPage>();
        case 3:
            if (level < 20) return levelTip(20, 99903);
            if (level == 20) startGuide(16);
            return post<kOpenTaskMapPage>();
        case 4:
        case 5:
            if (level <= 4) return levelTip(5, 99902);
            return post<kOpenLootPage>();
        case 7:
            return post<kOpenPlunderPage>();
        case 8:
            ChatDialogManager::openChatDialog();
            return;
        case 9:
        case 16:
        case 17:
            if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty))
                return showMessageTips(QorvLanguage::getInstance()->getText(kBeautyOffText).c_str());
            if (level <= 9) return levelTip(10, 99906);
            return post<kOpenBeautyPage>();
        case 10:
            if (level <= 6) return levelTip(7, 99919);
            startGuide(11);
            return post<kOpenActivityPage>(4);
        case 11:
            if (level <= 8) return levelTip(9, 99920);
            startGuide(13);
            return post<kOpenActivityPage>(2);
        case 12:
            return post<kOpenTaskPage>(0);
        case 13:
            return post<kOpenSalesPage>(105);
        case 14:
            if (level <= 29) return levelTip(30, 99904);
            return post<kOpenArenaPage>();
        case 15:
            return post<kOpenReincarnatePage>();
        case 18:
            return post<kOpenSalesPage>(101);
        default:
            return;
    }
}
