#include "support/component/CCComponent.h"

namespace engine {

CCComponent::CCComponent() : m_pOwner(nullptr) {}

CCComponent::~CCComponent() = default;

const char* CCComponent::getName() const { return m_strName.c_str(); }
void CCComponent::setName(const char* name) { m_strName = name ? name : ""; }
CCNode* CCComponent::getOwner() const { return m_pOwner; }
void CCComponent::setOwner(CCNode* owner) { m_pOwner = owner; }

}  // namespace engine
