// JSON replies of the web endpoints: the text parsed as the HTTP replies are, every member read
// through the value helpers, the reply taken as the server list and as a reply of the platform SDK.
#include "Foundation/JSONReader.h"
#include "FuzzSupport.h"
#include "GameConfig.h"
#include "TulmReply.h"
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TulmReply platformReply(text);
    platformReply.member("error");
    platformReply.failureCode();
    Json::Value reply;
    if (!JSONReader::parse(text, reply)) return 0;
    readMembers(reply, 0);
    fuzzsupport::InputPool pool;
    GameConfig* config = new GameConfig();
    config->parseServerList(reply);
    if (reply.isObject())
        for (const std::string& name : reply.getMemberNames()) config->parseServerList(reply[name]);
    config->release();
    return 0;
}
