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

// Whether the row is one of the role's: its id is the role's, and it shows a name and a level.
void showIfOwn(Message& row, const out_base::Role& role) {
    const FieldDescriptor* id = fieldOf(row, "id", FieldDescriptor::CPPTYPE_UINT32);
    const FieldDescriptor* name = fieldOf(row, "name", FieldDescriptor::CPPTYPE_STRING);
    const FieldDescriptor* level = fieldOf(row, "level", FieldDescriptor::CPPTYPE_UINT32);
    const google::protobuf::Reflection* reflection = row.GetReflection();
    if (!id || !name || !level || reflection->GetUInt32(row, id) != role.id()) return;
    reflection->SetString(&row, name, role.name());
    reflection->SetUInt32(&row, level, role.level());
}

}  // namespace

void showOwnRole(Message& message, const out_base::Role& role) {
    showIfOwn(message, role);
    const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int row = 0; row < reflection->FieldSize(message, field); ++row)
                showOwnRole(*reflection->MutableRepeatedMessage(&message, field, row), role);
        } else if (reflection->HasField(message, field)) {
            showOwnRole(*reflection->MutableMessage(&message, field), role);
        }
    }
}

}  // namespace devserver
