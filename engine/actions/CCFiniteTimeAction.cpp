#include "actions/CCFiniteTimeAction.h"

namespace engine {

CCFiniteTimeAction::CCFiniteTimeAction() : m_fDuration(0) {}

CCFiniteTimeAction* CCFiniteTimeAction::reverse() { return nullptr; }

}  // namespace engine
