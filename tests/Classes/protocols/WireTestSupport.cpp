#include "WireTestSupport.h"

#include <cstdio>
#include <sstream>

#include <google/protobuf/descriptor.h>

// The generated files must be linked in for their types to be in the pool.
#include "brel.pb.h"

namespace wiretest {

std::string bytesFromHex(const std::string& hex) {
    std::istringstream in(hex);
    std::string bytes;
    unsigned int value = 0;
    while (in >> std::hex >> value) bytes.push_back(static_cast<char>(value));
    return bytes;
}

std::string hexFromBytes(const std::string& bytes) {
    std::string hex;
    char buffer[4];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof(buffer), "%02X", c);
        if (!hex.empty()) hex += ' ';
        hex += buffer;
    }
    return hex;
}

std::unique_ptr<google::protobuf::Message> newMessage(const std::string& fullName) {
    brel::C2S_KeepAlive::descriptor();  // registers both files
    const google::protobuf::Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    if (type == nullptr) return nullptr;
    const google::protobuf::Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

}  // namespace wiretest
