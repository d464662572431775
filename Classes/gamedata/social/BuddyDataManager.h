#pragma once

#include <memory>
#include <vector>

#include "BuddyInfo.h"

namespace out_base {
class Friend;
}

// The player's friends and the current page of friend suggestions. Entries are shared, so one a
// page holds stays as it was when a later reply replaces or removes it.
class BuddyDataManager {
public:
    using Entry = std::shared_ptr<const BuddyInfo>;

    static BuddyDataManager* getInstance();
    virtual ~BuddyDataManager() = default;

    const std::vector<Entry>& getFriendList() const { return m_friends; }
    size_t getBuddyCount() const { return m_friends.size(); }
    Entry getBuddyAt(size_t index) const;
    Entry findBuddyById(int id) const;
    bool hasFriend(int id) const { return findBuddyById(id) != nullptr; }
    // Nothing when a friend of that id is listed already.
    void addFriend(const out_base::Friend& message);
    void removeFriend(int id);
    void clearFriends() { m_friends.clear(); }

    const std::vector<Entry>& getSearchFriendList() const { return m_searchResults; }
    Entry getSearchResultAt(size_t index) const;
    void addSearchResult(const out_base::Friend& message);
    void removeSearchResult(int id);
    void clearSearchResults() { m_searchResults.clear(); }
    void setSearchRange(int begin, int end);
    int getSearchBeginIndex() const { return m_searchBegin; }
    int getSearchEndIndex() const { return m_searchEnd; }
    int requestSearchList() const;
    // No friends, no suggestions and the first window of them, as for a player just logged in.
    void reset() { *this = BuddyDataManager(); }

private:
    BuddyDataManager() = default;

    std::vector<Entry> m_friends;
    std::vector<Entry> m_searchResults;
    int m_searchBegin = 0;
    int m_searchEnd = 10;
};
