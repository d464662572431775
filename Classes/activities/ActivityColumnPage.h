#pragma once

#include <vector>

#include "BaseActivityPage.h"

namespace engine {
namespace extension {
class CCScrollView;
}
}  // namespace engine

// An activity page that shows one activity as a scrolling column: its title block on top and
// one row per branch. The dynamic and the ranking activity pages share its layout
// ("ui_ccb/dynamic_activity_page.ccbi") and its column.
class ActivityColumnPage : public BaseActivityPage {
public:
    static const int kBackgroundNumber = 4;

    uint32_t getActivityId() const { return m_nActivityId; }
    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

protected:
    // The owner names the page in log lines.
    explicit ActivityColumnPage(const char* owner, CallbackRows callbacks = {});
    // The background is loaded.
    bool onLoaded() override;

    // The column: the title on top, the rows below it at the size of the last; the first column
    // shows its top at the top of the view, a later one keeps the scroll position.
    void showColumn(engine::CCNode* title, const std::vector<engine::CCNode*>& rows);

    uint32_t m_nActivityId = 0;
    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
