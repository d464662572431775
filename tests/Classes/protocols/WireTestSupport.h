#ifndef TESTS_CLASSES_PROTOCOLS_WIRETESTSUPPORT_H
#define TESTS_CLASSES_PROTOCOLS_WIRETESTSUPPORT_H

#include <memory>
#include <string>

#include <google/protobuf/message.h>

namespace wiretest {

// Bytes from text such as "08 05 10 01".
std::string bytesFromHex(const std::string& hex);
// "08 05 10 01" from bytes.
std::string hexFromBytes(const std::string& bytes);
// A new empty message of a generated type by its full name ("brel.C2S_Login"), or null.
std::unique_ptr<google::protobuf::Message> newMessage(const std::string& fullName);

}  // namespace wiretest

#endif
