#include "ActivityColumnPage.h"

#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char kLayout[] = "ui_ccb/dynamic_activity_page.ccbi";

}  // namespace

ActivityColumnPage::ActivityColumnPage(const char* owner, CallbackRows callbacks)
    : BaseActivityPage(owner, kLayout, {{"m_pScrollView", &m_pScrollView}}, std::move(callbacks)) {}

bool ActivityColumnPage::onLoaded() {
    loadBackground(kBackgroundNumber);
    return true;
}

void ActivityColumnPage::showColumn(CCNode* title, const std::vector<CCNode*>& rows) {
    if (!m_pScrollView || !title) return;
    const CCSize titleSize = title->getContentSize();
    const float rowHeight = rows.empty() ? 0 : rows.back()->getContentSize().height;
    const float height = titleSize.height + rowHeight * float(rows.size());
    CCNode* column = CCNode::create();
    column->setContentSize(CCSize(titleSize.width, height));
    title->setPosition(CCPoint(0, height - titleSize.height));
    column->addChild(title);
    for (size_t d = 1; d <= rows.size(); ++d) {
        rows[d - 1]->setPosition(CCPoint(0, height - titleSize.height - float(d) * rowHeight));
        column->addChild(rows[d - 1]);
    }
    CCPoint offset(0, m_pScrollView->getViewSize().height - height);
    CCNode* previous = m_pScrollView->getContainer();
    if (previous && previous->getChildrenCount() > 0) offset = m_pScrollView->getContentOffset();
    m_pScrollView->setContainer(column);
    m_pScrollView->setContentOffset(offset, false);
}
