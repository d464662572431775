#include "NoticePadItemCell.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "NoticePadInfo.h"
#include "NoticePadModel.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCHtmlTTF.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "NoticePadItemCell";
const float kTitleGap = 20;
const float kFrame = 68;

}  // namespace

NoticePadItemCell* NoticePadItemCell::create() {
    NoticePadItemCell* cell = new NoticePadItemCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

NoticePadItemCell::~NoticePadItemCell() {
    CC_SAFE_RELEASE(m_pBg);
    CC_SAFE_RELEASE(m_pTitleNode);
    CC_SAFE_RELEASE(m_pTitle);
    CC_SAFE_RELEASE(m_pComment);
}

bool NoticePadItemCell::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pBg") return bindCCBMember(m_pBg, node, kOwner, memberName);
    if (name == "m_pTitleNode") return bindCCBMember(m_pTitleNode, node, kOwner, memberName);
    if (name == "m_pTitle") return bindCCBMember(m_pTitle, node, kOwner, memberName);
    if (name == "m_pComment") return bindCCBMember(m_pComment, node, kOwner, memberName);
    return false;
}

void NoticePadItemCell::setNoticeIndex(unsigned index) {
    if (!m_pTitleNode || !m_pTitle || !m_pComment) return;
    const NoticePadInfo* notice = NoticePadModel::getInstance()->getNoticeInfo(index);
    m_pTitle->setString(notice ? notice->title.c_str() : "");
    m_pComment->setAutoWidth(false);
    m_pComment->setAutoHeight(true);
    m_pComment->setAutoWrap(true);
    m_pComment->setTouchEnabled(true);
    m_pComment->setTouchPriority(m_nTouchPriority);
    m_pComment->setString(notice ? notice->comment.c_str() : "");
    const float height = m_pComment->getContentSize().height;
    m_pTitleNode->setPositionY(m_pComment->getPositionY() + height + kTitleGap);
    setContentSize(CCSize(getContentSize().width, height + kFrame));
    if (!m_pBg) return;
    m_pBg->setPositionY((height + kFrame) / 2);
    m_pBg->setContentSize(CCSize(m_pBg->getContentSize().width, height + kFrame));
}
