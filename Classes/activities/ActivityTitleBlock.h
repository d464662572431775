#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "base_nodes/CCNode.h"

class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
}

// The title block on top of an activity's column: its title, its description, its countdown and
// an extra decoration the activity pages hide. The dynamic and the ranking titles add their button.
class ActivityTitleBlock : public engine::CCNode, public engine::extension::CCBMemberVariableAssigner {
public:
    ~ActivityTitleBlock() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    // Nothing unless the title, the description and the timer are bound; the timer counts the
    // seconds down in the days-to-seconds form.
    void setTexts(const std::string& title, const std::string& description, int seconds);

    uint32_t getActivityId() const { return m_nActivityId; }
    CCTimerLabelTTF* getTimer() const { return m_pTimer; }

protected:
    ActivityTitleBlock() = default;
    bool hasTexts() const { return m_pTitle && m_pDesc && m_pTimer; }
    virtual const char* ownerName() const = 0;

    uint32_t m_nActivityId = 0;
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    CCTimerLabelTTF* m_pTimer = nullptr;
    engine::CCNode* m_pExtraNode = nullptr;
};
