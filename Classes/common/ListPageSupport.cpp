#include "ListPageSupport.h"

#include "GUI/CCScrollView/CCTableView.h"
#include "RowMenuLimit.h"
#include "SceneManager.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;

CCScene* ListPageSupport::wrapInScene(CCNode* page, const char* pageClass) {
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(pageClass);
    if (scene) scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

CCTableView* ListPageSupport::createTable(CCTableViewDataSource* source, CCNode* holder, bool atHolderPlace) {
    CCTableView* table = CCTableView::create(source, CCSize(0, 0));
    table->setDirection(kCCScrollViewDirectionVertical);
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(atHolderPlace ? holder->getAnchorPoint() : CCPoint(0, 0));
    table->setPosition(atHolderPlace ? holder->getPosition() : CCPoint(0, 0));
    table->setViewSize(holder->getContentSize());
    return table;
}

bool ListPageSupport::bindRowMenu(CCNode* node) {
    CCTableViewMenu* menu = dynamic_cast<CCTableViewMenu*>(node);
    if (menu) RowMenuLimit::attach(menu);
    return menu != nullptr;
}
