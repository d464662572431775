#include "GameReceivers.h"

#include "FeatureRegistrations.h"
#include "StoreReceivers.h"

void registerGameReceivers(MessageDispatcher& dispatcher) {
    registerStoreReceivers(dispatcher);
    registerFeatureReceivers(dispatcher);
}
