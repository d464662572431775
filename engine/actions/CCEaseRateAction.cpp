#include "actions/CCEaseRateAction.h"

namespace engine {

CCEaseRateAction::CCEaseRateAction() : m_fRate(0) {}

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
    CCActionEase::initWithAction(action);
    m_fRate = rate;
    return true;
}

}  // namespace engine
