#include "ConfigurationKey.h"

const std::string& configurationKey() {
    static const std::string key = CLIENT_TABLE_KEY;
    return key;
}
