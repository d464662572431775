#include "VipRightInfoNode.h"

#include <string>

#include "QorvLanguage.h"
#include "VipModel.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCSlideShowNode.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_info_right_node.ccbi";
const unsigned kTitleText = 34004;
const float kFontSize = 24;
const ccColor3B kTextColour = {74, 25, 6};
}  // namespace

VipRightInfoNode* VipRightInfoNode::create() {
    VipRightInfoNode* node = new VipRightInfoNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

VipRightInfoNode::VipRightInfoNode() : VipSlideContentNode("VipRightInfoNode", {}) {}

CCNode* VipRightInfoNode::loadContent() { return createNodeFromCCBI(kLayout, this); }

CCArray* VipRightInfoNode::createPages() {
    if (!m_pContent) return nullptr;
    const CCSize size = m_pContent->getContentSize();
    CCArray* pages = CCArray::create();
    CCArray* rows = levelRows();
    for (unsigned i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<VipModel::VipCfg*>(rows->objectAtIndex(i));
        CCNode* page = CCNode::create();
        page->setContentSize(size);
        CCLabelTTF* label = CCLabelTTF::create(row->desc.c_str(), CCLabelTTFLoaderExt::getDefaultFontName(), kFontSize,
                                               CCSize(size.width - 60, size.height), kCCTextAlignmentLeft,
                                               kCCVerticalTextAlignmentCenter);
        label->setColor(kTextColour);
        label->setPosition(CCPoint(size.width / 2, size.height / 2));
        page->addChild(label);
        pages->addObject(page);
    }
    return pages;
}

void VipRightInfoNode::onPageShown(int index) {
    const VipModel::VipCfg* row = VipModel::getInstance()->getVipCfg(uint32_t(index + 1));
    if (!m_pTitle || !row) return;
    const std::string id = std::to_string(row->id);
    m_pTitle->setString(QorvLanguage::getInstance()->getTextWithStrings(kTitleText, {id.c_str()}).c_str());
}
