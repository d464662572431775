#include "VipSlideContentNode.h"

#include <string>
#include <utility>

#include "CallbackTable.h"
#include "DataManager.h"
#include "VipModel.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCSlideShowNode.h"

using namespace engine;

VipSlideContentNode::VipSlideContentNode(const char* owner, Members members, const CallbackRows& callbacks)
    : LayoutOwner(
          owner,
          {PageMember::optional("m_pContent", &m_pContent), PageMember::optional("m_pTitle", &m_pTitle),
           PageMember::optional("m_pLeftBtn", &m_pLeftBtn), PageMember::optional("m_pRightBtn", &m_pRightBtn)},
          std::move(members),
          {{"onClickLeft", &VipSlideContentNode::onClickLeft}, {"onClickRight", &VipSlideContentNode::onClickRight}},
          callbacks) {}

VipSlideContentNode::~VipSlideContentNode() { CC_SAFE_RELEASE(m_pPages); }

CCArray* VipSlideContentNode::levelRows() {
    CCArray* rows = CCArray::create();
    VipModel* model = VipModel::getInstance();
    for (uint32_t id = 1; VipModel::VipCfg* row = model->getVipCfg(id); ++id) rows->addObject(row);
    return rows;
}

bool VipSlideContentNode::init() {
    if (!CCNode::init()) return false;
    CCNode* root = loadContent();
    if (!root) return false;
    addChild(root);
    onSlideShowPageChanged(0);
    if (m_pContent) {
        m_pPages = createPages();
        if (m_pPages) {
            m_pPages->retain();
            m_pContent->setPages(m_pPages);
        }
        m_pContent->setDelegate(this);
        const int vip = DataManager::getInstance()->getRoleInfo().vip;
        m_pContent->scrollToPage(vip > 0 ? vip - 1 : 0);
    }
    return true;
}

void VipSlideContentNode::onSlideShowPageChanged(int index) {
    m_nPageIndex = index;
    onPageShown(index);
    setArrowsEnabled(true);
}

void VipSlideContentNode::setArrowsEnabled(bool enabled) {
    if (m_pLeftBtn) m_pLeftBtn->setEnabled(enabled);
    if (m_pRightBtn) m_pRightBtn->setEnabled(enabled);
}

void VipSlideContentNode::onClickLeft(CCObject*) {
    if (!m_pContent || m_nPageIndex < 1) return;
    m_pContent->prevPage();
    setArrowsEnabled(false);
}

void VipSlideContentNode::onClickRight(CCObject*) {
    if (!m_pContent || m_nPageIndex >= m_pContent->getPageCount() - 1) return;
    m_pContent->nextPage();
    setArrowsEnabled(false);
}
