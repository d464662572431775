#include "NoticePadItemCell.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "NoticePadInfo.h"
#include "NoticePadModel.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;
using namespace engine::extension;

namespace {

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

// Every member may be left out: without the title or the text the cell stays as its layout is, and
// without the background nothing is stretched.
NoticePadItemCell::NoticePadItemCell()
    : LayoutOwner("NoticePadItemCell",
                  {PageMember::optional("m_pBg", &m_pBg), PageMember::optional("m_pTitleNode", &m_pTitleNode),
                   PageMember::optional("m_pTitle", &m_pTitle), PageMember::optional("m_pComment", &m_pComment)},
                  {}) {}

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
