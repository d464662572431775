#include "tools/CCTableViewAction.h"

#include <algorithm>

#include "GUI/CCScrollView/CCTableView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "actions/CCActionSupport.h"
#include "actions/CCDelayTime.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"

using namespace engine;
using namespace engine::extension;

CCTableViewAction* CCTableViewAction::create(float moveDuration, float stagger, int type) {
    CCTableViewAction* action = new CCTableViewAction();
    action->init(moveDuration, stagger, type);
    action->autorelease();
    return action;
}

bool CCTableViewAction::init(float moveDuration, float stagger, int type) {
    m_fMoveDuration = moveDuration;
    m_fStagger = stagger;
    m_nType = type;
    return true;
}

CCObject* CCTableViewAction::copyWithZone(CCZone* zone) {
    CCActionCopy<CCTableViewAction> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    copy->init(m_fMoveDuration, m_fStagger, m_nType);
    return copy.object();
}

CCFiniteTimeAction* CCTableViewAction::reverse() {
    static const int opposite[] = {kNone, kFromLeft, kFromRight, kFromAbove, kFromBelow};
    if (m_nType < kFromRight || m_nType > kFromAbove) {
        return nullptr;
    }
    return create(m_fMoveDuration, m_fStagger, opposite[m_nType]);
}

std::vector<CCTableViewCell*> CCTableViewAction::cellsOf(CCTableView* table) {
    std::vector<CCTableViewCell*> cells;
    CCArray* children = table->getContainer() ? table->getContainer()->getChildren() : nullptr;
    if (children) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (CCTableViewCell* cell = dynamic_cast<CCTableViewCell*>(children->objectAtIndex(i))) {
                cells.push_back(cell);
            }
        }
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](CCTableViewCell* a, CCTableViewCell* b) { return a->getIdx() < b->getIdx(); });
    return cells;
}

CCSize CCTableViewAction::cellSize(CCTableView* table, CCTableViewCell* cell) {
    if (CCTableViewDataSource* source = table->getDataSource()) {
        return source->tableCellSizeForIndex(table, cell->getIdx());
    }
    return cell->getContentSize();
}

void CCTableViewAction::startWithTarget(CCNode* target) {
    CCActionInstant::startWithTarget(target);
    CCTableView* table = dynamic_cast<CCTableView*>(target);
    if (!table || m_nType < kFromRight || m_nType > kFromAbove) {
        return;
    }
    CCSize view = table->getViewSize();
    float extent = (m_nType == kFromRight || m_nType == kFromLeft) ? view.width : view.height;
    std::vector<CCTableViewCell*> cells = cellsOf(table);
    for (size_t k = 0; k < cells.size(); ++k) {
        CCTableViewCell* cell = cells[k];
        CCPoint place = cell->getPosition();
        CCSize size = cellSize(table, cell);
        CCPoint start = place;
        switch (m_nType) {
            case kFromRight:
                start.x += extent;
                break;
            case kFromLeft:
                start.x -= std::max(extent, size.width);
                break;
            case kFromBelow:
                start.y -= std::max(extent, size.height);
                break;
            default:
                start.y += extent;
                break;
        }
        cell->setPosition(start);
        cell->runAction(CCSequence::create(CCDelayTime::create(static_cast<float>(k) * m_fStagger),
                                           CCMoveTo::create(m_fMoveDuration, place), nullptr));
    }
}
