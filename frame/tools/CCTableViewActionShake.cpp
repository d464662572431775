#include "tools/CCTableViewActionShake.h"

#include <algorithm>
#include <cmath>

#include "GUI/CCScrollView/CCTableView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "actions/CCActionSupport.h"
#include "actions/CCDelayTime.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"

using namespace engine;
using namespace engine::extension;

namespace {

const float kMoveDuration = 0.15f;

}  // namespace

CCTableViewActionShake* CCTableViewActionShake::create(int bounces, bool flip) {
    CCTableViewActionShake* action = new CCTableViewActionShake();
    action->init(bounces, flip);
    action->autorelease();
    return action;
}

bool CCTableViewActionShake::init(int bounces, bool flip) {
    CCTableViewAction::init(kMoveDuration, 0, kNone);
    m_nBounces = bounces;
    m_bFlip = flip;
    return true;
}

CCObject* CCTableViewActionShake::copyWithZone(CCZone* zone) {
    CCActionCopy<CCTableViewActionShake> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    copy->init(m_nBounces, m_bFlip);
    return copy.object();
}

CCFiniteTimeAction* CCTableViewActionShake::reverse() { return create(m_nBounces, !m_bFlip); }

CCFiniteTimeAction* CCTableViewActionShake::entrance(const CCPoint& start, const CCPoint& place, size_t k) const {
    CCArray* steps = CCArray::create();
    steps->addObject(CCDelayTime::create(static_cast<float>(k) * m_fStagger));
    steps->addObject(CCMoveTo::create(m_fMoveDuration, place));
    for (int i = 1; i <= m_nBounces; ++i) {
        float a = kMoveDuration * 0.3f / static_cast<float>(i);
        steps->addObject(CCMoveTo::create(a, place + (place - start) * std::pow(0.1f, i)));
        steps->addObject(CCMoveTo::create(2 * a, place + (start - place) * std::pow(0.08f, i)));
        steps->addObject(CCMoveTo::create(a, place));
    }
    return CCSequence::create(steps);
}

void CCTableViewActionShake::startWithTarget(CCNode* target) {
    CCActionInstant::startWithTarget(target);
    CCTableView* table = dynamic_cast<CCTableView*>(target);
    if (!table || (table->getDirection() != kCCScrollViewDirectionHorizontal &&
                   table->getDirection() != kCCScrollViewDirectionVertical)) {
        return;
    }
    bool vertical = table->getDirection() == kCCScrollViewDirectionVertical;
    CCSize view = table->getViewSize();
    float extent = vertical ? view.height : view.width;
    std::vector<CCTableViewCell*> cells = cellsOf(table);
    for (size_t k = 0; k < cells.size(); ++k) {
        CCTableViewCell* cell = cells[k];
        CCPoint place = cell->getPosition();
        CCSize size = cellSize(table, cell);
        // Even cells come from the flip side, odd ones from the other.
        bool before = (k % 2 == 0) == m_bFlip;
        float far = std::max(extent, vertical ? size.width : size.height);
        float shift = before ? -far : extent;
        CCPoint start = vertical ? CCPoint(place.x + shift, place.y) : CCPoint(place.x, place.y + shift);
        cell->setPosition(start);
        cell->runAction(entrance(start, place, k));
    }
}
