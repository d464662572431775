#pragma once

#include <memory>
#include <vector>

// A store's list of shared records as it stands after a change, which the store's post carries
// (the friends, the mails): an observer draws from it and may keep the entries, each of which
// stays as it was when the store later drops it. Lives as long as the post's delivery.
template <class Record>
class SharedRecords {
public:
    using Entry = std::shared_ptr<Record>;

    explicit SharedRecords(const std::vector<Entry>& entries) : m_entries(entries) {}

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    const std::vector<Entry>& m_entries;
};
