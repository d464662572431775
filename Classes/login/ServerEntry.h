#pragma once

struct ServerCfgData;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// Shows a server in an entry of the server list (a recent slot or half of a list row): its name,
// its new or busy sign and its button tagged with its id; null empties the entry.
void showServerInEntry(const ServerCfgData* server, engine::CCLabelTTF* label, engine::CCSprite* sign,
                       engine::CCMenuItem* button);
