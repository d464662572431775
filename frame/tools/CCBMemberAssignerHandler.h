#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"

namespace engine {
class CCDictionary;
}

// Keeps every node a scene file binds by member name, and the custom properties no node took,
// so that code can fetch them by name afterwards.
class CCBMemberAssignerHandler : public engine::extension::CCBMemberVariableAssigner {
public:
    CCBMemberAssignerHandler();
    ~CCBMemberAssignerHandler() override;
    CCBMemberAssignerHandler(const CCBMemberAssignerHandler&) = delete;
    CCBMemberAssignerHandler& operator=(const CCBMemberAssignerHandler&) = delete;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    bool onAssignCCBCustomProperty(engine::CCObject* target, const char* name,
                                   engine::extension::CCBValue* value) override;

    // The node bound under the name; null when none.
    engine::CCObject* getMemberVariable(const char* name);
    engine::extension::CCBValue* getCustomProperty(const char* name);
    void clear();

private:
    engine::CCDictionary* m_pMemberVariables;
    engine::CCDictionary* m_pCustomProperties;
};
