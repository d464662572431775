#pragma once

#include "cocoa/CCGeometry.h"

#include <utility>

namespace engine {
class CCNode;
class CCScene;
namespace extension {
class CCTableView;
class CCTableViewDataSource;
}  // namespace extension
}  // namespace engine

// What the list pages share: the two-phase create and the scene wrapper of a page, the vertical
// table that fills a holder node of the page's layout, and the row menus ("pTmpMenu") that take
// touches only inside the table's visible area.
class ListPageSupport {
public:
    // A page made of the arguments and initialised, autoreleased; null when init fails.
    template <class Page, class... Arguments>
    static Page* create(Arguments&&... arguments) {
        Page* page = new Page(std::forward<Arguments>(arguments)...);
        if (!page->init()) {
            page->release();
            return nullptr;
        }
        page->autorelease();
        return page;
    }
    // The page in a scene named after its class, at the main layer's z-order and tag.
    template <class Page>
    static engine::CCScene* scene(const char* pageClass) {
        return wrapInScene(Page::create(), pageClass);
    }
    static engine::CCScene* wrapInScene(engine::CCNode* page, const char* pageClass);

    // A vertical, top-down table of the holder's content size; anchor point (0, 0) at (0, 0) unless
    // the holder's anchor and position are taken.
    static engine::extension::CCTableView* createTable(engine::extension::CCTableViewDataSource* source,
                                                       engine::CCNode* holder, bool atHolderPlace);
    // A row menu gets the visible area of the table its row stands in as its touch rectangle, however
    // early the row is read; true when the node is a row menu.
    static bool bindRowMenu(engine::CCNode* node);
};
