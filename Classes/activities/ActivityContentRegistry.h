#pragma once

#include <functional>
#include <map>

class BaseActivityPage;

// What each entry type of the activity hub opens: a page for its content area, made for the
// selected entry's tag, or a dialog over the screen. The app fills it from the feature libraries
// that hold the pages; a type without either opens nothing.
class ActivityContentRegistry {
public:
    using PageCreator = std::function<BaseActivityPage*(int tag)>;
    using DialogOpener = std::function<void()>;

    static ActivityContentRegistry* getInstance();

    void registerPage(int type, PageCreator creator) { m_pages[type] = std::move(creator); }
    void registerDialog(int type, DialogOpener opener) { m_dialogs[type] = std::move(opener); }
    // Null for a type without a page, or when the page cannot be made.
    BaseActivityPage* createPage(int type, int tag) const;
    bool hasDialog(int type) const { return m_dialogs.count(type) != 0; }
    // False for a type without a dialog.
    bool openDialog(int type) const;

private:
    ActivityContentRegistry() = default;

    std::map<int, PageCreator> m_pages;
    std::map<int, DialogOpener> m_dialogs;
};
