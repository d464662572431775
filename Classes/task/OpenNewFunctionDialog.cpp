#include "OpenNewFunctionDialog.h"

#include "CallbackTable.h"
#include "FunctionSwitch.h"
#include "GuideManager.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OpenFunctionConfig.h"
#include "QorvLanguage.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

const int kActivityTab = 4;
const int kHiddenWeakGroup = 16;
const unsigned kUnavailableText = 43123;

template <int Id>
void post() {
    Notification::post<Id>();
}
template <int Id>
void post(int first) {
    Notification::post<Id>(nullptr, CCInteger::create(first));
}
template <int Id>
void post(int first, int second) {
    Notification::post<Id>(nullptr, CCInteger::create(first), CCInteger::create(second));
}

std::string imagePath(const char* format, int number) {
    char path[96];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

}  // namespace

OpenNewFunctionDialog::OpenNewFunctionDialog()
    : LayoutOwner("OpenNewFunctionDialog",
                  {{"m_pSpriteFun", &m_pSpriteFun},
                   {"m_pSpriteTitle", &m_pSpriteTitle},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pCloseItem", &m_pCloseItem}},
                  {{"onClickGotoBtn", &OpenNewFunctionDialog::onClickGotoBtn}}) {}

void OpenNewFunctionDialog::showFunction(const OpenFunctionCfg* row) {
    m_pRow = row;
    if (!row) return;
    m_imageLoader.loadImage(imagePath("mainresource/function/icon/%d.png", row->icon_1), m_pSpriteFun, true, nullptr,
                            nullptr);
    m_imageLoader.loadImage(imagePath("mainresource/function/text/%d.png", row->icon_2), m_pSpriteTitle, true, nullptr,
                            nullptr);
    m_pLabelDesc->setString(row->desc.c_str());
    show();
    m_pCloseItem->setVisible(row->is_show_close);
}

bool OpenNewFunctionDialog::goToFunction(int funcId) {
    switch (funcId) {
        case 1:
            post<kOpenActivityPage>(4, kActivityTab);
            return true;
        case 2:
            post<kOpenActivityPage>(2, kActivityTab);
            return true;
        case 3:
            if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty)) {
                showMessageTips(QorvLanguage::getInstance()->getText(kUnavailableText).c_str());
                return false;
            }
            post<kOpenBeautyPage>();
            return true;
        case 4:
            if (GuideManager::getInstance()->isFinished()) post<kStartWeakGuide>(kHiddenWeakGroup);
            post<kOpenTaskMapPage>();
            return true;
        case 5:
            post<kOpenArenaPage>();
            return true;
        case 7:
            post<kOpenActivityPage>(7, kActivityTab);
            return true;
        case 8:
            post<kOpenSeptListPage>();
            return true;
        default:
            post<kOpenBloodBattlePage>();
            return true;
    }
}

void OpenNewFunctionDialog::onClickGotoBtn(CCObject*) {
    if (!m_pRow) return;
    retain();  // the page the dialog sits on may go with the post
    if (goToFunction(m_pRow->func_id)) close();
    release();
}
