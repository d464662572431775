#pragma once

#include <string>

#include <json/value.h>

// How the game's web replies are read: a member counts as empty when it is missing, null, or an
// array or object without members; a result code counts when it is an integer or a string of
// decimal digits; a flag counts as set when it is true or a string other than "", "0" and "false".
namespace WebReply {

// False for a body that is not JSON, however it fails (see JSONReader).
bool parse(const char* body, int length, Json::Value& root);
bool isEmpty(const Json::Value& value);
// False when the value is neither an integer nor a string; a string reads its leading decimal
// number, with its minus sign ("-1" is -1), and text without a number reads as 0.
bool readCode(const Json::Value& value, int& code);
bool isSet(const Json::Value& flag);

}  // namespace WebReply
