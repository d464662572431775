#include "support/component/CCComponentContainer.h"

#include <vector>

#include "base_nodes/CCNode.h"
#include "cocoa/CCDictionary.h"
#include "support/component/CCComponent.h"

namespace engine {

namespace {

// The components in the dictionary's iteration order (the order they were added).
std::vector<CCComponent*> componentsInOrder(CCDictionary* components) {
    std::vector<CCComponent*> result;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(components, element) {
        if (CCComponent* component = dynamic_cast<CCComponent*>(element->getObject())) {
            result.push_back(component);
        }
    }
    return result;
}

}  // namespace

CCComponentContainer::CCComponentContainer(CCNode* owner) : m_pComponents(nullptr), m_pOwner(owner) {}

CCComponentContainer::~CCComponentContainer() {
    if (m_pComponents) {
        m_pComponents->release();
    }
}

CCComponent* CCComponentContainer::get(const char* name) const {
    if (!name || !m_pComponents) {
        return nullptr;
    }
    return dynamic_cast<CCComponent*>(m_pComponents->objectForKey(name));
}

bool CCComponentContainer::add(CCComponent* component) {
    if (!m_pComponents) {
        m_pComponents = CCDictionary::create();
        m_pComponents->retain();
        m_pOwner->scheduleUpdate();
    }
    if (get(component->getName())) {
        return false;
    }
    component->setOwner(m_pOwner);
    m_pComponents->setObject(component, component->getName());
    component->onEnter();
    return true;
}

bool CCComponentContainer::remove(const char* name) {
    if (isEmpty()) {
        return false;
    }
    CCComponent* component = get(name);
    if (!component) {
        return false;
    }
    component->onExit();
    component->setOwner(nullptr);
    m_pComponents->removeObjectForKey(name);
    return true;
}

void CCComponentContainer::removeAll() {
    if (!m_pComponents) {
        return;
    }
    for (CCComponent* component : componentsInOrder(m_pComponents)) {
        component->retain();
        m_pComponents->removeObjectForKey(component->getName());
        component->onExit();
        component->setOwner(nullptr);
        component->release();
    }
    m_pOwner->unscheduleUpdate();
}

void CCComponentContainer::visit(float dt) {
    if (isEmpty()) {
        return;
    }
    for (CCComponent* component : componentsInOrder(m_pComponents)) {
        component->update(dt);
    }
}

bool CCComponentContainer::isEmpty() const { return !m_pComponents || m_pComponents->count() == 0; }

}  // namespace engine
