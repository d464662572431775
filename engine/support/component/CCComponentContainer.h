#ifndef ENGINE_SUPPORT_COMPONENT_CCCOMPONENTCONTAINER_H
#define ENGINE_SUPPORT_COMPONENT_CCCOMPONENTCONTAINER_H

namespace engine {

class CCComponent;
class CCDictionary;
class CCNode;

// The named components of one node; the node owns the container.
class CCComponentContainer {
public:
    explicit CCComponentContainer(CCNode* owner);
    virtual ~CCComponentContainer();

    virtual CCComponent* get(const char* name) const;
    virtual bool add(CCComponent* component);
    virtual bool remove(const char* name);
    virtual void removeAll();
    virtual void visit(float dt);

    bool isEmpty() const;

private:
    CCComponentContainer(const CCComponentContainer&) = delete;
    CCComponentContainer& operator=(const CCComponentContainer&) = delete;

    CCDictionary* m_pComponents;
    CCNode* m_pOwner;
};

}  // namespace engine

#endif
