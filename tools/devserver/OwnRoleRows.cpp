#include "devserver/OwnRoleRows.h"

#include "out_base.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace devserver {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

const FieldDescriptor* fieldOf(const Message& row, const char* name, FieldDescriptor::CppType type) {
    const FieldDescriptor* field = row.GetDescriptor()->FindFieldByName(name);
    return field && !field->is_repeated() && field->cpp_type() == type ? field : nullptr;
}

// The id of a row that stands for a role: one with an id, a name and a level; null for another row.
const FieldDescriptor* roleRowId(const Message& row) {
    const FieldDescriptor* id = fieldOf(row, "id", FieldDescriptor::CPPTYPE_UINT32);
    const bool named = fieldOf(row, "name", FieldDescriptor::CPPTYPE_STRING) != nullptr;
    return named && fieldOf(row, "level", FieldDescriptor::CPPTYPE_UINT32) ? id : nullptr;
}

// Whether the row is one of the role's: its id is the role's, and it shows a name and a level.
void showIfOwn(Message& row, const out_base::Role& role) {
    const FieldDescriptor* id = roleRowId(row);
    const FieldDescriptor* name = fieldOf(row, "name", FieldDescriptor::CPPTYPE_STRING);
    const FieldDescriptor* level = fieldOf(row, "level", FieldDescriptor::CPPTYPE_UINT32);
    const google::protobuf::Reflection* reflection = row.GetReflection();
    if (!id || reflection->GetUInt32(row, id) != role.id()) return;
    reflection->SetString(&row, name, role.name());
    reflection->SetUInt32(&row, level, role.level());
}

// Each text of the field that is the shared role's name becomes the role's own.
void renameTexts(Message& message, const FieldDescriptor* field, const std::string& sharedName,
                 const std::string& name) {
    const google::protobuf::Reflection* reflection = message.GetReflection();
    if (!field->is_repeated()) {
        if (reflection->GetString(message, field) == sharedName) reflection->SetString(&message, field, name);
        return;
    }
    for (int i = 0; i < reflection->FieldSize(message, field); ++i)
        if (reflection->GetRepeatedString(message, field, i) == sharedName)
            reflection->SetRepeatedString(&message, field, i, name);
}

// Each sub-message of the message, set or listed.
template <class Visit>
void forEachRow(Message& message, const Visit& visit) {
    const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int row = 0; row < reflection->FieldSize(message, field); ++row)
                visit(*reflection->MutableRepeatedMessage(&message, field, row));
        } else if (reflection->HasField(message, field)) {
            visit(*reflection->MutableMessage(&message, field));
        }
    }
}

}  // namespace

void giveOwnRoleId(Message& message, uint32_t sharedId, uint32_t ownId) {
    if (sharedId == ownId) return;
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (const FieldDescriptor* id : {roleRowId(message), fieldOf(message, "role_id", FieldDescriptor::CPPTYPE_UINT32)})
        if (id && reflection->GetUInt32(message, id) == sharedId) reflection->SetUInt32(&message, id, ownId);
    forEachRow(message, [&](Message& row) { giveOwnRoleId(row, sharedId, ownId); });
}

void showOwnRole(Message& message, const out_base::Role& role, const std::string& sharedName) {
    showIfOwn(message, role);
    const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !sharedName.empty() && !role.name().empty())
            renameTexts(message, field, sharedName, role.name());
    }
    forEachRow(message, [&](Message& row) { showOwnRole(row, role, sharedName); });
}

}  // namespace devserver
