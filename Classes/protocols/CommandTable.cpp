#include "CommandTable.h"

#include <google/protobuf/descriptor.h>
#include <string>

#include "brel.pb.h"

namespace {

const char kIdPrefix[] = "ID_";

}  // namespace

std::unique_ptr<google::protobuf::Message> CommandTable::Entry::create() const {
    if (prototype == nullptr) return nullptr;
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

const CommandTable& CommandTable::instance() {
    static const CommandTable table;
    return table;
}

CommandTable::CommandTable() {
    const google::protobuf::EnumDescriptor* ids = brel::ID_descriptor();
    const google::protobuf::FileDescriptor* file = ids->file();
    google::protobuf::MessageFactory* factory = google::protobuf::MessageFactory::generated_factory();
    for (int i = 0; i < ids->value_count(); ++i) {
        const google::protobuf::EnumValueDescriptor* value = ids->value(i);
        Entry entry{static_cast<uint32_t>(value->number()), value->name(), std::string(), nullptr};
        const std::string messageName = value->name().substr(std::char_traits<char>::length(kIdPrefix));
        const google::protobuf::Descriptor* type = file->FindMessageTypeByName(messageName);
        if (type != nullptr) {
            entry.messageName = messageName;
            entry.prototype = factory->GetPrototype(type);
            m_idsByName[messageName] = entry.id;
        }
        m_entries.emplace(entry.id, entry);
    }
}

const CommandTable::Entry* CommandTable::find(uint32_t id) const {
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

uint32_t CommandTable::idOf(const std::string& messageName) const {
    auto it = m_idsByName.find(messageName);
    return it == m_idsByName.end() ? 0 : it->second;
}
