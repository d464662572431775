#ifndef CLASSES_PROTOCOLS_COMMANDTABLE_H
#define CLASSES_PROTOCOLS_COMMANDTABLE_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

// The message type that travels under each command id of the enum brel::ID,
// built once from the generated descriptor pool.
class CommandTable {
public:
    struct Entry {
        uint32_t id;
        std::string idName;                          // "ID_C2S_Login"
        std::string messageName;                     // "C2S_Login"; empty when the id has no message
        const google::protobuf::Message* prototype;  // null when the id has no message

        // A new empty message of the id's type, or null when the id has none.
        std::unique_ptr<google::protobuf::Message> create() const;
    };

    static const CommandTable& instance();

    // The entry of a command id, or null when the enum does not hold it.
    const Entry* find(uint32_t id) const;
    // The command id of a message type (by its name without package), or 0 when it has none.
    uint32_t idOf(const std::string& messageName) const;

    const std::map<uint32_t, Entry>& entries() const { return m_entries; }

private:
    CommandTable();

    std::map<uint32_t, Entry> m_entries;
    std::map<std::string, uint32_t> m_idsByName;
};

#endif
