#pragma once

#include <string>
#include <vector>

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"

class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
}

// The title block on top of an activity's column: its title, its description, its countdown and
// an extra decoration the activity pages hide. The dynamic and the ranking titles add their button.
class ActivityTitleBlock : public LayoutOwner<ActivityTitleBlock, engine::CCNode> {
public:
    // The titles of every activity page share one layout.
    static const char* layoutFile() { return "ui_ccb/dynamic_activity_title.ccbi"; }

    // Nothing unless the title, the description and the timer are bound; the timer counts the
    // seconds down in the days-to-seconds form.
    void setTexts(const std::string& title, const std::string& description, int seconds);

    uint32_t getActivityId() const { return m_nActivityId; }
    CCTimerLabelTTF* getTimer() const { return m_pTimer; }

protected:
    // The owner names the block in log lines; its own members, which the layout may leave out,
    // join the block's.
    ActivityTitleBlock(const char* owner, std::vector<PageMember> buttons);
    // The title, the description and the timer are bound; each one missing is logged.
    bool hasTexts() const { return members().allBound(layoutFile()); }

    uint32_t m_nActivityId = 0;
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    CCTimerLabelTTF* m_pTimer = nullptr;
    engine::CCNode* m_pExtraNode = nullptr;

private:
    std::vector<PageMember> withTexts(std::vector<PageMember> buttons);
};
