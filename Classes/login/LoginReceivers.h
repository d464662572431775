#pragma once

class MessageDispatcher;

// Puts the login handler's receivers (keep-alive, login, create, select) into the dispatcher's
// table and makes the handler the observer of the game-server connection. False when any
// receiver was refused.
bool registerLoginReceivers(MessageDispatcher& dispatcher);
