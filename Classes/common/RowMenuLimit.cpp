#include "RowMenuLimit.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;

void RowMenuLimit::attach(CCTableViewMenu* menu) {
    RowMenuLimit* limit = new RowMenuLimit(menu);
    // The scheduler keeps the limit until it stops waiting.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(RowMenuLimit::await), limit, 0,
                                                                   false);
    limit->release();
}

RowMenuLimit::RowMenuLimit(CCTableViewMenu* menu) : m_pMenu(menu) { m_pMenu->retain(); }

RowMenuLimit::~RowMenuLimit() { m_pMenu->release(); }

void RowMenuLimit::await(float) {
    // Held by the limit alone: the row is gone before it was shown.
    if (m_pMenu->retainCount() == 1 || apply()) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(RowMenuLimit::await), this);
    }
}

bool RowMenuLimit::apply() {
    if (!m_pMenu->isRunning()) return false;
    for (CCNode* node = m_pMenu->getParent(); node; node = node->getParent()) {
        if (CCTableView* table = dynamic_cast<CCTableView*>(node)) {
            m_pMenu->setTouchRect(visibleRect(table));
            break;
        }
    }
    return true;
}

CCRect RowMenuLimit::visibleRect(CCTableView* table) {
    const CCPoint origin = table->convertToWorldSpace(CCPoint(0, 0));
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    for (CCNode* node = table; node; node = node->getParent()) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
    }
    const CCSize view = table->getViewSize();
    return CCRect(origin.x, origin.y, view.width * scaleX, view.height * scaleY);
}
