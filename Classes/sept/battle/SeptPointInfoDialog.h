#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The clan slots of one point battle city, one row per slot of its capacity, asked for when the
// city is set; tells the score when the player takes an empty slot.
class SeptPointInfoDialog : public LayoutOwner<SeptPointInfoDialog, SeptBaseDialog>, public CCTableViewExtDelegate {
public:
    SeptPointInfoDialog();
    static const char* layoutFile() { return "ui_ccb/sept_point_info_dialog.ccbi"; }

    ~SeptPointInfoDialog() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    // The city, 1 to 5; asks the server for its slots.
    void setPointIndex(int city);

private:
    // Hears kPointBattlePreviews: the point's rows.
    void onPointBattlePreviews();
    // Hears kEmptyPointTaken: the notice of the point taken with the score it gave.
    void onEmptyPointTaken(engine::CCInteger* score);
    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    int m_nPointIndex = 0;
    CCAsynImageLoader m_imageLoader;

    // What it hears, for its life.
    static NotificationHandlers<SeptPointInfoDialog> notifications();
    NotificationSubscription<SeptPointInfoDialog> m_notifications{*this, notifications()};
};
