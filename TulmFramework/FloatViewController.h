#pragma once

#include "TulmSwitchDelegate.h"
#include "UIKit/UIViewController.h"

// A page of the assistant's pager: it tells the pager its index when it is about to appear.
class FloatViewController : public UIViewController {
public:
    unsigned pageIndex() const { return m_pageIndex; }
    void setPageIndex(unsigned index) { m_pageIndex = index; }
    TulmSwitchDelegate* delegate() const { return m_delegate; }
    void setDelegate(TulmSwitchDelegate* delegate) { m_delegate = delegate; }

    bool prefersStatusBarHidden() const override { return true; }
    void viewWillAppear(bool animated) override;

private:
    unsigned m_pageIndex = 0;
    TulmSwitchDelegate* m_delegate = nullptr;
};
