#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "label_nodes/CCLabelTTF.h"

// A label whose text comes from the language tables by the "TextId" of its scene file.
class CCLanguageTTF : public engine::CCLabelTTF, public engine::extension::CCBMemberVariableAssigner {
public:
    static CCLanguageTTF* create();

    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(engine::CCObject* target, const char* name,
                                   engine::extension::CCBValue* value) override;
};
