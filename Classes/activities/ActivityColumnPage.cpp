#include "ActivityColumnPage.h"

#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kLayout[] = "ui_ccb/dynamic_activity_page.ccbi";

// Members the page only points at; the node tree owns them.
template <typename Node>
bool pointAt(Node*& member, CCNode* node, const char* owner, const char* name) {
    member = dynamic_cast<Node*>(node);
    if (!member) CCLog("%s::onAssignCCBMemberVariable: %s is not of the member's class", owner, name);
    return member != nullptr;
}

}  // namespace

bool ActivityColumnPage::init() {
    if (!BaseActivityPage::init()) return false;
    if (!loadLayout(kLayout, kBackgroundNumber) || !m_pScrollView) {
        CCLog("%s: %s cannot be read or lacks m_pScrollView", ownerName(), kLayout);
        return false;
    }
    return true;
}

bool ActivityColumnPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pSpriteBG") return pointAt(m_pSpriteBG, node, ownerName(), name);
    if (member == "m_pScrollView") return pointAt(m_pScrollView, node, ownerName(), name);
    return false;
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
