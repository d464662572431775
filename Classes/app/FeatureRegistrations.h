#pragma once

class MessageDispatcher;
class SceneManager;

// Every feature's registration (client_feature in its CMake list), in the order the features are
// added: their pages, dialog openers and hooks, and their receivers.
void registerFeatureScenes(SceneManager& scenes);
void registerFeatureReceivers(MessageDispatcher& dispatcher);
