#pragma once

#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCBOwner;
class CCTableViewExt;

// The base of every list row: a table cell whose content comes from a scene file.
class CCTableViewItem : public engine::extension::CCTableViewCell, public engine::extension::CCBSelectorResolver {
public:
    static CCTableViewItem* createWithCCBI(const char* file);
    CCTableViewItem();
    ~CCTableViewItem() override;

    virtual bool initWithCCBI(const char* file);
    // Replaces the row's content with the file's; its lower-left corner at the row's origin.
    virtual void loadCCBI(const char* file);
    // Called whenever the row is handed out for an index; rows fill themselves here.
    virtual void updateItem(CCTableViewExt* table, unsigned int index);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    virtual CCBOwner* getCCBOwner() { return m_pCCBOwner; }
    virtual engine::CCObject* getItemData() { return m_pItemData; }
    virtual void setItemData(engine::CCObject* data);

    int getRowIndex() const { return m_nRowIndex; }

private:
    CCBOwner* m_pCCBOwner;
    engine::CCObject* m_pItemData;
    int m_nRowIndex;
};
