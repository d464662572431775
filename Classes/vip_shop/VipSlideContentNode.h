#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "base_nodes/CCNode.h"
#include "tools/CCSlideShowNodeDelegate.h"

#include <vector>

class CCSlideShowNode;
namespace engine {
class CCArray;
class CCLabelTTF;
class CCMenuItem;
}  // namespace engine

// A VIP tab that shows the VIP levels one a page in a slide show, with a title and two arrows; it
// opens on the player's level. Page index i is the level row with id i + 1.
class VipSlideContentNode : public LayoutOwner<VipSlideContentNode, engine::CCNode>, public CCSlideShowNodeDelegate {
public:
    ~VipSlideContentNode() override;

    bool init() override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void slideShowDidStopAtPage(int page) override { onSlideShowPageChanged(page); }

    // The level rows 1, 2, 3 ... up to the first missing one (autoreleased).
    static engine::CCArray* levelRows();

    int getPageIndex() const { return m_nPageIndex; }
    CCSlideShowNode* getContent() const { return m_pContent; }
    engine::CCLabelTTF* getTitle() const { return m_pTitle; }
    engine::CCMenuItem* getLeftBtn() const { return m_pLeftBtn; }
    engine::CCMenuItem* getRightBtn() const { return m_pRightBtn; }

    void onClickLeft(engine::CCObject* sender);
    void onClickRight(engine::CCObject* sender);

protected:
    // The owner names the tab in log lines; its members are bound after the slide show's own. The
    // layouts may leave any of them out.
    // A kind of content names itself, its members and its call-backs.
    VipSlideContentNode(const char* owner, Members members, const CallbackRows& callbacks = {});
    virtual engine::CCNode* loadContent() = 0;
    virtual engine::CCArray* createPages() = 0;
    virtual void onPageShown(int index) = 0;
    virtual void onSlideShowPageChanged(int index);

    CCSlideShowNode* m_pContent = nullptr;
    engine::CCLabelTTF* m_pTitle = nullptr;

private:
    void setArrowsEnabled(bool enabled);

    int m_nPageIndex = 0;
    engine::CCArray* m_pPages = nullptr;
    engine::CCMenuItem* m_pLeftBtn = nullptr;
    engine::CCMenuItem* m_pRightBtn = nullptr;
};
