#pragma once

class MessageDispatcher;

// Fills the dispatcher's table with the receivers of the stores several features read.
void registerStoreReceivers(MessageDispatcher& dispatcher);
