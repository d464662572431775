#pragma once

#include "LayoutFactory.h"
#include "ObserverProtocol.h"
#include "SeptBaseDialog.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The clan slots of one point battle city, one row per slot of its capacity, asked for when the
// city is set; tells the score when the player takes an empty slot.
class SeptPointInfoDialog : public SeptBaseDialog, public CCTableViewExtDelegate, public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_point_info_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks one of its members.
    static SeptPointInfoDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<SeptPointInfoDialog>(file);
    }
    ~SeptPointInfoDialog() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onNotification(NotificationMsg* message) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    // The city, 1 to 5; asks the server for its slots.
    void setPointIndex(int city);

private:
    friend class LayoutFactory;
    SeptPointInfoDialog();

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    int m_nPointIndex = 0;
    CCAsynImageLoader m_imageLoader;
};
