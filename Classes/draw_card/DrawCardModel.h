#pragma once

#include <cstdint>

#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
}
namespace brel {
class S2C_GetDrawCardStatus;
}
class DrawCardInfo;

// The card-draw offers open now, in the server's order. Asks for the list again when the hour
// turns or when a pending offer opens, whichever comes first.
class DrawCardModel : public engine::CCObject {
public:
    static DrawCardModel* getInstance();
    ~DrawCardModel() override;

    int requestStatus();
    void setStatus(const brel::S2C_GetDrawCardStatus& message);
    // Forgets the offers and their refresh: the next list page asks the server again (a new login).
    void reset();

    unsigned getInfoCount() const;
    DrawCardInfo* getInfoAt(unsigned index) const;
    DrawCardInfo* findInfoById(int drawInfoId) const;
    bool isLoaded() const { return m_loaded; }
    // Seconds between the refreshes now scheduled; 0 for none.
    float getRefreshInterval() const { return m_refreshInterval; }

    void onRefreshTimer(float dt);

private:
    DrawCardModel();
    void scheduleRefresh(float interval);

    engine::CCArray* m_infos;
    bool m_loaded = false;
    float m_refreshInterval = 0;
};
