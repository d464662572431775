#pragma once

class MessageDispatcher;

// Fills the dispatcher's table with the receivers of every feature.
void registerGameReceivers(MessageDispatcher& dispatcher);
