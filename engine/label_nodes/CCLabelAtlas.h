#ifndef ENGINE_LABEL_NODES_CCLABELATLAS_H
#define ENGINE_LABEL_NODES_CCLABELATLAS_H

#include <string>

#include "base_nodes/CCAtlasNode.h"
#include "label_nodes/CCLabelProtocol.h"

namespace engine {

// A one-line label drawn from a character map: equal cells holding consecutive character codes
// from the start character on, one atlas quad per character.
class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
    CCLabelAtlas();
    virtual ~CCLabelAtlas();

    static CCLabelAtlas* create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);

    bool initWithString(const char* string, const char* charMapFile, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);
    bool initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);

    virtual void updateAtlasValues() override;
    virtual void setString(const char* label) override;
    virtual const char* getString() override;

protected:
    std::string m_sString;
    unsigned char m_uMapStartChar;
};

}  // namespace engine

#endif
