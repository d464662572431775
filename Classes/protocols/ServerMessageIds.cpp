#include "ServerMessageIds.h"

#include <algorithm>
#include <iterator>

namespace {

// In ascending order.
const uint32_t kServerMessageIdList[] = {
#include "ServerMessageIds.inc"
};

}  // namespace

bool isServerMessageId(uint32_t commandId) {
    return std::binary_search(std::begin(kServerMessageIdList), std::end(kServerMessageIdList), commandId);
}
