#pragma once

class MailInfo;

// The mails a mail list shows, for its rows to draw: the page that owns the list.
class MailRows {
public:
    // Null past the last row.
    virtual const MailInfo* mailAtRow(unsigned row) const = 0;

protected:
    ~MailRows() = default;
};
