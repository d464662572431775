#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

#include <string>

class CCAsynImageLoader;
class CCTimerLabelTTF;
class DrawCardInfo;
namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One card-draw offer in the list: its picture and corner mark, titles, the single and ten draws
// left, the time left of its window and the price of the draw it offers first.
class ActivityDrawCardListCell : public LayoutOwner<ActivityDrawCardListCell, engine::extension::CCTableViewCell> {
public:
    static ActivityDrawCardListCell* create();

    void setInfo(DrawCardInfo* info);
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setIndex(unsigned index) { m_index = index; }
    unsigned getIndex() const { return m_index; }
    // A left count as the list shows it: "n/max" under a limit of the type, n alone without one,
    // the texts of "unlimited" (-1) and "not available" (-2); false for another negative count,
    // which leaves the label as it is.
    static bool leftCountText(int count, const DrawCardInfo& info, unsigned limitType, std::string& text);

    engine::CCLabelTTF* getTitle() const { return m_pTitle; }
    engine::CCSprite* getMark() const { return m_pMark; }
    engine::CCLabelTTF* getSingleLeftCount() const { return m_pSingleLeftCount; }
    engine::CCLabelTTF* getContinuousLeftCount() const { return m_pContinuousLeftCount; }
    CCTimerLabelTTF* getLeftTimeLabel() const { return m_pLeftTimeLabel; }
    engine::CCNode* getPriceNode() const { return m_pPriceNode; }

private:
    ActivityDrawCardListCell();
    void showPrice(unsigned currency, unsigned price);

    unsigned m_index = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pMark = nullptr;
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCHtmlTTF* m_pDesc = nullptr;
    engine::CCLabelTTF* m_pContinuousTitle = nullptr;
    engine::CCLabelTTF* m_pSingleTitle = nullptr;
    engine::CCLabelTTF* m_pContinuousLeftCount = nullptr;
    engine::CCLabelTTF* m_pSingleLeftCount = nullptr;
    engine::CCLabelTTF* m_pLeftTimeTitle = nullptr;
    CCTimerLabelTTF* m_pLeftTimeLabel = nullptr;
    engine::CCNode* m_pPriceNode = nullptr;
};

// Scene-file class "ActivityDrawCardListCell".
class ActivityDrawCardListCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(ActivityDrawCardListCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return ActivityDrawCardListCell::create();
    }
};
