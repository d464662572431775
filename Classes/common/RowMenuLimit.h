#pragma once

#include "cocoa/CCGeometry.h"
#include "cocoa/CCObject.h"

class CCTableViewMenu;
namespace engine {
namespace extension {
class CCTableView;
}
}  // namespace engine

// Limits the touches of a row menu to the visible area of the table its row stands in. A row may
// be read before its table is made, sized or placed on the screen (a table reads its first rows
// while it is set up), so the limit waits, frame by frame, until the row is on the running scene
// inside its table, and takes the area then; it lets the menu go when its row is let go first.
class RowMenuLimit : public engine::CCObject {
public:
    static void attach(CCTableViewMenu* menu);
    // The table's visible area in world coordinates, scaled as the table and its ancestors are.
    static engine::CCRect visibleRect(engine::extension::CCTableView* table);
    ~RowMenuLimit() override;

private:
    explicit RowMenuLimit(CCTableViewMenu* menu);
    void await(float);
    // Once the menu is on the running scene: the area of the table above it, if any; false before.
    bool apply();

    CCTableViewMenu* m_pMenu;
};
