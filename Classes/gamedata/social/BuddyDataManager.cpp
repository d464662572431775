#include "BuddyDataManager.h"

#include <algorithm>

#include "FriendSenders.h"
#include "out_base.pb.h"

namespace {

BuddyDataManager::Entry at(const std::vector<BuddyDataManager::Entry>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

void removeFirst(std::vector<BuddyDataManager::Entry>& list, int id) {
    auto found = std::find_if(list.begin(), list.end(), [id](const BuddyDataManager::Entry& e) { return e->id == id; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

BuddyDataManager* BuddyDataManager::getInstance() {
    static BuddyDataManager* instance = new BuddyDataManager();
    return instance;
}

BuddyDataManager::Entry BuddyDataManager::getBuddyAt(size_t index) const { return at(m_friends, index); }

BuddyDataManager::Entry BuddyDataManager::findBuddyById(int id) const {
    for (const Entry& entry : m_friends)
        if (entry->id == id) return entry;
    return nullptr;
}

void BuddyDataManager::addFriend(const out_base::Friend& message) {
    if (!hasFriend(int(message.id()))) m_friends.push_back(std::make_shared<BuddyInfo>(message));
}

void BuddyDataManager::removeFriend(int id) { removeFirst(m_friends, id); }

BuddyDataManager::Entry BuddyDataManager::getSearchResultAt(size_t index) const { return at(m_searchResults, index); }

void BuddyDataManager::addSearchResult(const out_base::Friend& message) {
    m_searchResults.push_back(std::make_shared<BuddyInfo>(message));
}

void BuddyDataManager::removeSearchResult(int id) { removeFirst(m_searchResults, id); }

void BuddyDataManager::setSearchRange(int begin, int end) {
    m_searchBegin = begin;
    m_searchEnd = end;
}

int BuddyDataManager::requestSearchList() const {
    return FriendSenders::sendGetSearchFriendList(uint32_t(m_searchBegin), uint32_t(m_searchEnd));
}
