#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCLabelTTF;
class CCMenuItemImage;
}  // namespace engine

// One award box of the daily activity: its points, the box button (tagged with the award id) that
// pulses while it can be taken, and the mark of a taken box. A member its layout leaves out is
// skipped.
class DailyLiveAwardBox : public LayoutOwner<DailyLiveAwardBox, engine::CCNode> {
public:
    // The tag of the box button's pulse.
    static const int kPulseTag = 1;
    static DailyLiveAwardBox* create();

    void setReceivable(bool receivable);
    void setAward(unsigned awardId, unsigned points);

    engine::CCLabelTTF* getPointsLabel() const { return m_pPoints; }
    engine::CCMenuItemImage* getBox() const { return m_pBox; }
    engine::CCNode* getMark() const { return m_pMark; }

private:
    DailyLiveAwardBox();

    engine::CCLabelTTF* m_pPoints = nullptr;
    engine::CCMenuItemImage* m_pBox = nullptr;
    engine::CCNode* m_pMark = nullptr;
};

// Scene-file class "DailyLiveBox".
class DailyLiveAwardBoxLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(DailyLiveAwardBoxLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return DailyLiveAwardBox::create();
    }
};
