#pragma once

class MessageDispatcher;

// Fills the dispatcher's table: the shared stores' receivers and every feature's.
void registerGameReceivers(MessageDispatcher& dispatcher);
