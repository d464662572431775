#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/UIDriver.h"
#include "tools/CCTableViewMenu.h"

namespace testsupport {

// The buttons in the row menus of a list whose boxes poke out above or below the list's visible
// area: the probe finds them, takes their presses over and gives a point of each part outside the
// list, so that a test can tap there on the window and see whether a hidden part of a row still
// takes the tap.
class RowButtonProbe : public engine::CCObject {
public:
    struct Part {
        engine::CCMenuItem* button;
        engine::CCPoint outside;
        engine::CCPoint inside;
        bool hasInside;
    };

    // The shown row buttons with at least a few points outside the table's visible area.
    const std::vector<Part>& find(engine::extension::CCTableView* table) {
        m_view = table->getViewRectInWorld();
        m_parts.clear();
        findUnder(table->getContainer());
        return m_parts;
    }
    // Drags the list by a small stroke upwards, the rows following the finger.
    static bool dragALittle(UIDriver& driver, engine::extension::CCTableView* table) {
        const engine::CCSize view = table->getViewSize();
        const engine::CCPoint middle = table->convertToWorldSpace(engine::CCPoint(view.width / 2, view.height / 2));
        return driver.dragOnWindow(middle, middle + engine::CCPoint(0, kStrokeLength)) && driver.step(60);
    }
    // Taps, on the window, the part outside the list of every row button that pokes out of it, over
    // a few small drags, while the page stays; then the part inside the list of one of them. False
    // with the fault when a tap outside reached a button, the tap inside did not, or no button
    // poked out.
    bool tapBesideTheList(UIDriver& driver, engine::extension::CCTableView* table, const std::function<bool()>& onPage,
                          std::string& fault) {
        int tapped = 0;
        for (int stroke = 0; stroke < kDrags && onPage(); ++stroke) {
            for (const Part& part : find(table)) {
                if (!driver.tapAt(part.outside) || !driver.step(30))
                    return failed(driver.lastError() + " at " + where(part.outside), fault);
                if (m_presses > 0) return failed("a tap at " + where(part.outside) + " outside the list", fault);
                if (!onPage()) break;
                ++tapped;
            }
            if (onPage() && !dragALittle(driver, table)) return failed(driver.lastError(), fault);
        }
        if (tapped == 0) return failed("no row button came half out of the list", fault);
        if (!onPage()) return true;
        for (const Part& part : find(table)) {
            if (!part.hasInside) continue;
            if (!driver.tapAt(part.inside) || !driver.step(30)) return failed(driver.lastError(), fault);
            return m_presses == 1 || failed("no press at " + where(part.inside) + " inside the list", fault);
        }
        return true;
    }
    int presses() const { return m_presses; }
    void pressed(engine::CCObject*) { ++m_presses; }

private:
    static constexpr float kMinimalPart = 6;
    static constexpr float kStrokeLength = 37;
    static constexpr int kDrags = 6;

    static bool failed(const std::string& reason, std::string& fault) {
        fault = reason;
        return false;
    }
    static std::string where(const engine::CCPoint& point) {
        return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
    }

    void findUnder(engine::CCNode* node) {
        engine::CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (!child->isVisible()) continue;
            auto* item = dynamic_cast<engine::CCMenuItem*>(child);
            if (item && dynamic_cast<CCTableViewMenu*>(child->getParent())) takeOutsidePart(item);
            findUnder(child);
        }
    }
    void takeOutsidePart(engine::CCMenuItem* item) {
        if (!item->isEnabled()) return;
        const engine::CCPoint low = item->convertToWorldSpace(engine::CCPoint(0, 0));
        const engine::CCSize size = item->getContentSize();
        const engine::CCPoint high = item->convertToWorldSpace(engine::CCPoint(size.width, size.height));
        const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
        if (low.x < 0 || high.x > window.width) return;  // a row still sliding in
        const float top = std::min(high.y, window.height);
        const float bottom = std::max(low.y, 0.0f);
        float y;
        if (top - std::max(bottom, m_view.getMaxY()) >= kMinimalPart) {
            y = (std::max(bottom, m_view.getMaxY()) + top) / 2;
        } else if (std::min(top, m_view.getMinY()) - bottom >= kMinimalPart) {
            y = (std::min(top, m_view.getMinY()) + bottom) / 2;
        } else {
            return;
        }
        const float x = (low.x + high.x) / 2;
        const float insideTop = std::min(top, m_view.getMaxY());
        const float insideBottom = std::max(bottom, m_view.getMinY());
        m_parts.push_back({item, engine::CCPoint(x, y), engine::CCPoint(x, (insideTop + insideBottom) / 2),
                           insideTop - insideBottom >= kMinimalPart});
        item->setTarget(this, menu_selector(RowButtonProbe::pressed));
    }

    engine::CCRect m_view;
    std::vector<Part> m_parts;
    int m_presses = 0;
};

}  // namespace testsupport
