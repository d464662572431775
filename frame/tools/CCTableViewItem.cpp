#include "tools/CCTableViewItem.h"

#include "platform/CCLog.h"
#include "tools/CCBOwner.h"

using namespace engine;

CCTableViewItem::CCTableViewItem() : m_pCCBOwner(nullptr), m_pItemData(nullptr), m_nRowIndex(0) {}

CCTableViewItem::~CCTableViewItem() {
    CC_SAFE_RELEASE(m_pCCBOwner);
    CC_SAFE_RELEASE(m_pItemData);
}

CCTableViewItem* CCTableViewItem::createWithCCBI(const char* file) {
    CCTableViewItem* item = new CCTableViewItem();
    if (!item->initWithCCBI(file)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCTableViewItem::initWithCCBI(const char* file) {
    if (!CCNode::init()) {
        return false;
    }
    CC_SAFE_RELEASE(m_pCCBOwner);
    m_pCCBOwner = CCBOwner::create();
    m_pCCBOwner->retain();
    loadCCBI(file);
    return true;
}

void CCTableViewItem::loadCCBI(const char* file) {
    removeAllChildrenWithCleanup(true);
    CCNode* root = m_pCCBOwner->readNodeGraphFromFile(file, this, m_pCCBOwner, nullptr, nullptr);
    if (!root) {
        CCLogError("CCTableViewItem: cannot load the scene file %s", file ? file : "(null)");
        return;
    }
    addChild(root);
    const CCSize& size = root->getContentSize();
    setContentSize(size);
    const CCPoint& anchor = root->getAnchorPoint();
    root->setPosition(CCPoint(anchor.x * size.width, anchor.y * size.height));
}

void CCTableViewItem::updateItem(CCTableViewExt*, unsigned int index) { m_nRowIndex = static_cast<int>(index); }

void CCTableViewItem::setItemData(CCObject* data) {
    if (data == m_pItemData) {
        return;
    }
    CC_SAFE_RETAIN(data);
    CC_SAFE_RELEASE(m_pItemData);
    m_pItemData = data;
}
