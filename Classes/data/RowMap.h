#ifndef CLASSES_DATA_ROWMAP_H
#define CLASSES_DATA_ROWMAP_H

#include <cstddef>
#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

#include "cocoa/CCObject.h"

// The rows of a table by id, in ascending key order, owned by the map: plain rows are deleted,
// engine objects keep one reference. Lookups hand out borrowed rows.
template <typename Key, typename Row>
class RowMap {
public:
    using Index = std::map<Key, Row*>;

    RowMap() = default;
    ~RowMap() { clear(); }
    RowMap(const RowMap&) = delete;
    RowMap& operator=(const RowMap&) = delete;

    // Stores the row under the key; a row already there is dropped.
    void set(Key key, Row* row) {
        keep(row);
        Row*& slot = rows_[key];
        drop(slot);
        slot = row;
    }

    Row* find(Key key) const {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : found->second;
    }

    // The row at a position in key order, counting from 0; null when the position is not below the size.
    Row* at(size_t position) const {
        if (position >= rows_.size()) return nullptr;
        return std::next(rows_.begin(), static_cast<std::ptrdiff_t>(position))->second;
    }

    // The first row in key order that passes the test; null when none.
    template <typename Test>
    Row* findFirst(Test test) const {
        for (const auto& entry : rows_)
            if (test(*entry.second)) return entry.second;
        return nullptr;
    }

    // Every row that passes the test, in key order.
    template <typename Test>
    std::vector<Row*> filter(Test test) const {
        std::vector<Row*> found;
        for (const auto& entry : rows_)
            if (test(*entry.second)) found.push_back(entry.second);
        return found;
    }

    void clear() {
        for (auto& entry : rows_) drop(entry.second);
        rows_.clear();
    }

    const Index& rows() const { return rows_; }
    size_t size() const { return rows_.size(); }

private:
    static constexpr bool kCounted = std::is_base_of<engine::CCObject, Row>::value;

    static void keep(Row* row) {
        if constexpr (kCounted) {
            if (row) row->retain();
        }
    }

    static void drop(Row* row) {
        if constexpr (kCounted) {
            if (row) row->release();
        } else {
            delete row;
        }
    }

    Index rows_;
};

#endif
