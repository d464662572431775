#pragma once

class CCTableViewExt;
class CCTableViewItem;

// Makes the rows of an extended table view; usually the page or dialog that owns the list.
class CCTableViewExtDelegate {
public:
    // A new autoreleased row, as a rule made with the row class's createWithCCBI.
    virtual CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) = 0;

protected:
    ~CCTableViewExtDelegate() = default;
};
