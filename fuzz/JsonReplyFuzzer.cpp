// JSON replies of the web endpoints: the text parsed as the HTTP replies are, every member read
// through the value helpers, and the reply taken as the server list.
#include <json/reader.h>

#include <memory>

#include "FuzzSupport.h"
#include "GameConfig.h"
#include "utilities/JsonValues.h"

namespace {

const int kDeepestWalk = 64;

void readMembers(const Json::Value& value, int depth) {
    jsonValueToInt(value);
    jsonValueToString(value);
    if (depth == kDeepestWalk) return;
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            getJsonInt(value, name);
            getJsonString(value, name);
            readMembers(value[name], depth + 1);
        }
    } else if (value.isArray()) {
        for (const Json::Value& item : value) readMembers(item, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value reply;
    std::string errors;
    if (!reader->parse(text, text + size, &reply, &errors)) return 0;
    readMembers(reply, 0);
    fuzzsupport::InputPool pool;
    GameConfig* config = new GameConfig();
    config->parseServerList(reply);
    if (reply.isObject())
        for (const std::string& name : reply.getMemberNames()) config->parseServerList(reply[name]);
    config->release();
    return 0;
}
