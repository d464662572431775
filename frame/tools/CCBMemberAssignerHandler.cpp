#include "tools/CCBMemberAssignerHandler.h"

#include "CCBReader/CCBValue.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCDictionary.h"

using namespace engine;
using namespace engine::extension;

CCBMemberAssignerHandler::CCBMemberAssignerHandler()
    : m_pMemberVariables(new CCDictionary()), m_pCustomProperties(new CCDictionary()) {}

CCBMemberAssignerHandler::~CCBMemberAssignerHandler() {
    m_pMemberVariables->release();
    m_pCustomProperties->release();
}

bool CCBMemberAssignerHandler::onAssignCCBMemberVariable(CCObject*, const char* name, CCNode* node) {
    if (!name || !node) {
        return false;
    }
    m_pMemberVariables->setObject(node, name);
    return true;
}

bool CCBMemberAssignerHandler::onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) {
    if (!name || !value) {
        return false;
    }
    m_pCustomProperties->setObject(value, name);
    return true;
}

CCObject* CCBMemberAssignerHandler::getMemberVariable(const char* name) {
    return name ? m_pMemberVariables->objectForKey(name) : nullptr;
}

CCBValue* CCBMemberAssignerHandler::getCustomProperty(const char* name) {
    return name ? static_cast<CCBValue*>(m_pCustomProperties->objectForKey(name)) : nullptr;
}

void CCBMemberAssignerHandler::clear() {
    m_pMemberVariables->removeAllObjects();
    m_pCustomProperties->removeAllObjects();
}
