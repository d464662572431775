#ifndef EXTENSIONS_CCBREADER_CCBNODETABLE_H
#define EXTENSIONS_CCBREADER_CCBNODETABLE_H

#include <utility>
#include <vector>

#include "cocoa/CCObject.h"

namespace engine {
class CCNode;

namespace extension {

// Objects keyed by node, in insertion order; the table retains its values, not its nodes.
// Node addresses do not fit the 32-bit integer keys of CCDictionary, hence this table.
template <class T>
class CCBNodeTable {
public:
    typedef std::vector<std::pair<CCNode*, T*>> Entries;

    CCBNodeTable() = default;
    CCBNodeTable(const CCBNodeTable&) = delete;
    CCBNodeTable& operator=(const CCBNodeTable&) = delete;
    ~CCBNodeTable() { clear(); }

    T* get(CCNode* node) const {
        for (const auto& entry : m_entries) {
            if (entry.first == node) {
                return entry.second;
            }
        }
        return nullptr;
    }

    void set(CCNode* node, T* value) {
        value->retain();
        for (auto& entry : m_entries) {
            if (entry.first == node) {
                entry.second->release();
                entry.second = value;
                return;
            }
        }
        m_entries.emplace_back(node, value);
    }

    void remove(CCNode* node) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == node) {
                it->second->release();
                m_entries.erase(it);
                return;
            }
        }
    }

    // Moves the entry of one node to another (replacing the other's).
    void move(CCNode* from, CCNode* to) {
        T* value = get(from);
        if (value) {
            set(to, value);
            remove(from);
        }
    }

    void clear() {
        for (auto& entry : m_entries) {
            entry.second->release();
        }
        m_entries.clear();
    }

    const Entries& entries() const { return m_entries; }
    unsigned int count() const { return static_cast<unsigned int>(m_entries.size()); }

private:
    Entries m_entries;
};

}  // namespace extension
}  // namespace engine

#endif
