#ifndef ENGINE_LABEL_NODES_CCLABELPROTOCOL_H
#define ENGINE_LABEL_NODES_CCLABELPROTOCOL_H

namespace engine {

// The interface of every label: a UTF-8 text.
class CCLabelProtocol {
public:
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;

protected:
    ~CCLabelProtocol() = default;
};

}  // namespace engine

#endif
