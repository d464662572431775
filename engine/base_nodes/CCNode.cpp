#include "base_nodes/CCNode.h"

#include <cfloat>
#include <cmath>

#include "CCCamera.h"
#include "CCDirector.h"
#include "actions/CCActionManager.h"
#include "effects/CCGrid.h"
#include "kmath/src/GL/matrix.h"
#include "kmath/src/mat4.h"
#include "script_support/CCScriptSupport.h"
#include "support/component/CCComponent.h"
#include "support/component/CCComponentContainer.h"
#include "touch_dispatcher/CCTouch.h"
#include "CCScheduler.h"
#include "shaders/CCGLProgram.h"

namespace engine {

namespace {

// Order of arrival handed to the next added or reordered child; never reset.
unsigned int s_globalOrderOfArrival = 1;

const float kDegreesToRadians = 0.017453292f;

template <class T>
void retainAndReplace(T*& field, T* value) {
    if (value) {
        value->retain();
    }
    if (field) {
        field->release();
    }
    field = value;
}

CCScriptEngine* currentScriptEngine() { return CCScriptEngineManager::sharedManager()->getScriptEngine(); }

}  // namespace

CCNode::CCNode()
    : m_fRotationX(0.0f),
      m_fRotationY(0.0f),
      m_fScaleX(1.0f),
      m_fScaleY(1.0f),
      m_fVertexZ(0.0f),
      m_obPosition(CCPointZero),
      m_fSkewX(0.0f),
      m_fSkewY(0.0f),
      m_obAnchorPointInPoints(CCPointZero),
      m_obAnchorPoint(CCPointZero),
      m_obContentSize(CCSizeZero),
      m_sTransform(CCAffineTransformIdentity),
      m_sInverse(CCAffineTransformIdentity),
      m_nZOrder(0),
      m_pChildren(nullptr),
      m_pParent(nullptr),
      m_nTag(kCCNodeTagInvalid),
      m_pUserData(nullptr),
      m_pUserObject(nullptr),
      m_pShaderProgram(nullptr),
      m_eGLServerState(0),
      m_uOrderOfArrival(0),
      m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_bRunning(false),
      m_bTransformDirty(true),
      m_bInverseDirty(true),
      m_bVisible(true),
      m_bIgnoreAnchorPointForPosition(false),
      m_bReorderChildDirty(false),
      m_nScriptHandler(0),
      m_nUpdateScriptHandler(0),
      m_eScriptType(kScriptTypeNone),
      m_pComponentContainer(nullptr),
      m_pCamera(nullptr),
      m_pGrid(nullptr) {
    CCDirector* director = CCDirector::sharedDirector();
    m_pActionManager = director->getActionManager();
    m_pActionManager->retain();
    m_pScheduler = director->getScheduler();
    m_pScheduler->retain();

    CCScriptEngine* engine = currentScriptEngine();
    m_eScriptType = engine ? engine->scriptType() : kScriptTypeNone;
    m_pComponentContainer = new CCComponentContainer(this);
}

CCNode::~CCNode() {
    unregisterScriptHandler();
    if (m_nUpdateScriptHandler) {
        if (CCScriptEngine* engine = currentScriptEngine()) {
            engine->releaseHandler(m_nUpdateScriptHandler);
        }
    }
    if (m_pActionManager) {
        m_pActionManager->release();
    }
    if (m_pScheduler) {
        m_pScheduler->release();
    }
    if (m_pCamera) {
        m_pCamera->release();
    }
    if (m_pGrid) {
        m_pGrid->release();
    }
    if (m_pShaderProgram) {
        m_pShaderProgram->release();
    }
    if (m_pUserObject) {
        m_pUserObject->release();
    }
    if (m_pChildren) {
        unsigned int count = m_pChildren->count();
        for (unsigned int i = 0; i < count; ++i) {
            CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (!child) {
                break;
            }
            child->m_pParent = nullptr;
        }
        m_pChildren->release();
    }
    m_pComponentContainer->removeAll();
    delete m_pComponentContainer;
}

CCNode* CCNode::create() {
    CCNode* node = new CCNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void CCNode::update(float dt) {
    if (m_nUpdateScriptHandler) {
        if (CCScriptEngine* engine = currentScriptEngine()) {
            engine->runScheduleEvent(m_nUpdateScriptHandler, dt, this);
        }
    }
    if (!m_pComponentContainer->isEmpty()) {
        m_pComponentContainer->visit(dt);
    }
}

bool CCNode::init() { return true; }

void CCNode::markTransformDirty() {
    m_bTransformDirty = true;
    m_bInverseDirty = true;
}

void CCNode::setZOrder(int zOrder) {
    _setZOrder(zOrder);
    if (m_pParent) {
        m_pParent->reorderChild(this, zOrder);
    }
}

void CCNode::_setZOrder(int z) { m_nZOrder = z; }
int CCNode::getZOrder() { return m_nZOrder; }
void CCNode::setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }
float CCNode::getVertexZ() { return m_fVertexZ; }

void CCNode::setScaleX(float scaleX) {
    m_fScaleX = scaleX;
    markTransformDirty();
}

float CCNode::getScaleX() { return m_fScaleX; }

void CCNode::setScaleY(float scaleY) {
    m_fScaleY = scaleY;
    markTransformDirty();
}

float CCNode::getScaleY() { return m_fScaleY; }

void CCNode::setScale(float scale) {
    m_fScaleX = m_fScaleY = scale;
    markTransformDirty();
}

float CCNode::getScale() { return m_fScaleX; }

void CCNode::setPosition(const CCPoint& position) {
    m_obPosition = position;
    markTransformDirty();
}

const CCPoint& CCNode::getPosition() { return m_obPosition; }

void CCNode::setPosition(float x, float y) { setPosition(CCPoint(x, y)); }

void CCNode::getPosition(float* x, float* y) {
    *x = m_obPosition.x;
    *y = m_obPosition.y;
}

void CCNode::setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
float CCNode::getPositionX() { return m_obPosition.x; }
void CCNode::setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
float CCNode::getPositionY() { return m_obPosition.y; }

void CCNode::setSkewX(float skewX) {
    m_fSkewX = skewX;
    markTransformDirty();
}

float CCNode::getSkewX() { return m_fSkewX; }

void CCNode::setSkewY(float skewY) {
    m_fSkewY = skewY;
    markTransformDirty();
}

float CCNode::getSkewY() { return m_fSkewY; }

void CCNode::setAnchorPoint(const CCPoint& anchorPoint) {
    if (anchorPoint.equals(m_obAnchorPoint)) {
        return;
    }
    m_obAnchorPoint = anchorPoint;
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
    markTransformDirty();
}

const CCPoint& CCNode::getAnchorPoint() { return m_obAnchorPoint; }
const CCPoint& CCNode::getAnchorPointInPoints() { return m_obAnchorPointInPoints; }

void CCNode::setContentSize(const CCSize& contentSize) {
    if (contentSize.equals(m_obContentSize)) {
        return;
    }
    m_obContentSize = contentSize;
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
    markTransformDirty();
}

const CCSize& CCNode::getContentSize() const { return m_obContentSize; }

void CCNode::setVisible(bool visible) { m_bVisible = visible; }
bool CCNode::isVisible() { return m_bVisible; }

void CCNode::setRotation(float rotation) {
    m_fRotationX = m_fRotationY = rotation;
    markTransformDirty();
}

float CCNode::getRotation() { return m_fRotationX; }

void CCNode::setRotationX(float rotationX) {
    m_fRotationX = rotationX;
    markTransformDirty();
}

float CCNode::getRotationX() { return m_fRotationX; }

void CCNode::setRotationY(float rotationY) {
    m_fRotationY = rotationY;
    markTransformDirty();
}

float CCNode::getRotationY() { return m_fRotationY; }

void CCNode::setOrderOfArrival(unsigned int orderOfArrival) { m_uOrderOfArrival = orderOfArrival; }
unsigned int CCNode::getOrderOfArrival() { return m_uOrderOfArrival; }
void CCNode::setGLServerState(int glServerState) { m_eGLServerState = glServerState; }
int CCNode::getGLServerState() { return m_eGLServerState; }

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore != m_bIgnoreAnchorPointForPosition) {
        m_bIgnoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

bool CCNode::isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }

void CCNode::childrenAlloc() {
    m_pChildren = CCArray::createWithCapacity(4);
    m_pChildren->retain();
}

void CCNode::addChild(CCNode* child) { addChild(child, child->m_nZOrder, child->m_nTag); }

void CCNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->m_nTag); }

void CCNode::addChild(CCNode* child, int zOrder, int tag) {
    if (!m_pChildren) {
        childrenAlloc();
    }
    m_bReorderChildDirty = true;
    m_pChildren->addObject(child);
    child->_setZOrder(zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

CCArray* CCNode::getChildren() { return m_pChildren; }
void CCNode::setParent(CCNode* parent) { m_pParent = parent; }
CCNode* CCNode::getParent() { return m_pParent; }

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) {
        m_pParent->removeChild(this, cleanup);
    }
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup) {
    if (!m_pChildren || !m_pChildren->containsObject(child)) {
        return;
    }
    detachChild(child, cleanup);
}

void CCNode::detachChild(CCNode* child, bool doCleanup) {
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    m_pChildren->removeObject(child, true);
}

void CCNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void CCNode::removeChildByTag(int tag, bool cleanup) {
    if (CCNode* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (!m_pChildren || m_pChildren->count() == 0) {
        return;
    }
    unsigned int count = m_pChildren->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (!child) {
            break;
        }
        if (m_bRunning) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->setParent(nullptr);
    }
    m_pChildren->removeAllObjects();
}

void CCNode::reorderChild(CCNode* child, int zOrder) {
    m_bReorderChildDirty = true;
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->_setZOrder(zOrder);
}

void CCNode::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    unsigned int length = m_pChildren->count();
    CCObject** items = m_pChildren->data->arr;
    for (unsigned int i = 1; i < length; ++i) {
        CCNode* taken = static_cast<CCNode*>(items[i]);
        int j = static_cast<int>(i) - 1;
        while (j >= 0) {
            CCNode* other = static_cast<CCNode*>(items[j]);
            bool after = other->m_nZOrder > taken->m_nZOrder ||
                         (other->m_nZOrder == taken->m_nZOrder && other->m_uOrderOfArrival > taken->m_uOrderOfArrival);
            if (!after) {
                break;
            }
            items[j + 1] = other;
            --j;
        }
        items[j + 1] = taken;
    }
    m_bReorderChildDirty = false;
}

int CCNode::getTag() const { return m_nTag; }
void CCNode::setTag(int tag) { m_nTag = tag; }
void* CCNode::getUserData() { return m_pUserData; }
void CCNode::setUserData(void* userData) { m_pUserData = userData; }
CCObject* CCNode::getUserObject() { return m_pUserObject; }
void CCNode::setUserObject(CCObject* userObject) { retainAndReplace(m_pUserObject, userObject); }
CCGLProgram* CCNode::getShaderProgram() { return m_pShaderProgram; }

void CCNode::setShaderProgram(CCGLProgram* shaderProgram) { retainAndReplace(m_pShaderProgram, shaderProgram); }

CCGridBase* CCNode::getGrid() { return m_pGrid; }
void CCNode::setGrid(CCGridBase* grid) { retainAndReplace(m_pGrid, grid); }

CCCamera* CCNode::getCamera() {
    if (!m_pCamera) {
        m_pCamera = new CCCamera();
    }
    return m_pCamera;
}

bool CCNode::isRunning() { return m_bRunning; }

void CCNode::registerScriptHandler(int handler) {
    unregisterScriptHandler();
    m_nScriptHandler = handler;
}

void CCNode::unregisterScriptHandler() {
    if (!m_nScriptHandler) {
        return;
    }
    if (CCScriptEngine* engine = currentScriptEngine()) {
        engine->releaseHandler(m_nScriptHandler);
    }
    m_nScriptHandler = 0;
}

void CCNode::sendScriptEvent(int event) {
    if (CCScriptEngine* engine = currentScriptEngine()) {
        engine->runNodeEvent(this, event);
    }
}

// Calls the member on each child present when the walk starts, stopping at an empty slot.
void CCNode::callOnChildren(void (CCNode::*member)()) {
    if (!m_pChildren) {
        return;
    }
    unsigned int count = m_pChildren->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (!child) {
            break;
        }
        (child->*member)();
    }
}

void CCNode::onEnter() {
    callOnChildren(&CCNode::onEnter);
    resumeSchedulerAndActions();
    m_bRunning = true;
    if (m_eScriptType != kScriptTypeNone) {
        sendScriptEvent(kCCNodeOnEnter);
    }
}

void CCNode::onEnterTransitionDidFinish() {
    callOnChildren(&CCNode::onEnterTransitionDidFinish);
    if (m_eScriptType == kScriptTypeJavascript) {
        sendScriptEvent(kCCNodeOnEnterTransitionDidFinish);
    }
}

void CCNode::onExitTransitionDidStart() {
    callOnChildren(&CCNode::onExitTransitionDidStart);
    if (m_eScriptType == kScriptTypeJavascript) {
        sendScriptEvent(kCCNodeOnExitTransitionDidStart);
    }
}

void CCNode::onExit() {
    pauseSchedulerAndActions();
    m_bRunning = false;
    if (m_eScriptType != kScriptTypeNone) {
        sendScriptEvent(kCCNodeOnExit);
    }
    callOnChildren(&CCNode::onExit);
}

void CCNode::cleanup() {
    stopAllActions();
    m_pScheduler->unscheduleAllForTarget(this);
    if (m_eScriptType != kScriptTypeNone) {
        sendScriptEvent(kCCNodeOnCleanup);
    }
    callOnChildren(&CCNode::cleanup);
}

void CCNode::draw() {}

void CCNode::drawUnlessUnseen() {
    if (CCDirector::sharedDirector()->isDrawingNodes()) {
        draw();
    }
}

void CCNode::visit() {
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    bool gridActive = m_pGrid && m_pGrid->isActive();
    if (gridActive) {
        m_pGrid->beforeDraw();
    }
    transform();

    if (m_pChildren && m_pChildren->count() > 0) {
        sortAllChildren();
        unsigned int i = 0;
        for (; i < m_pChildren->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (!child || child->m_nZOrder >= 0) {
                break;
            }
            child->visit();
        }
        drawUnlessUnseen();
        for (; i < m_pChildren->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (child) {
                child->visit();
            }
        }
    } else {
        drawUnlessUnseen();
    }

    m_uOrderOfArrival = 0;
    if (gridActive) {
        m_pGrid->afterDraw(this);
    }
    kmGLPopMatrix();
}

void CCNode::setActionManager(CCActionManager* actionManager) {
    if (actionManager == m_pActionManager) {
        return;
    }
    stopAllActions();
    retainAndReplace(m_pActionManager, actionManager);
}

CCActionManager* CCNode::getActionManager() { return m_pActionManager; }

void CCNode::setScheduler(CCScheduler* scheduler) {
    if (scheduler == m_pScheduler) {
        return;
    }
    m_pScheduler->unscheduleAllForTarget(this);
    retainAndReplace(m_pScheduler, scheduler);
}

CCScheduler* CCNode::getScheduler() { return m_pScheduler; }

void CCNode::updateTransform() {
    if (!m_pChildren) {
        return;
    }
    unsigned int count = m_pChildren->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (!child) {
            break;
        }
        child->updateTransform();
    }
}

CCAffineTransform CCNode::nodeToParentTransform() {
    if (!m_bTransformDirty) {
        return m_sTransform;
    }
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }

    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0.0f || m_fRotationY != 0.0f) {
        float radiansX = -m_fRotationX * kDegreesToRadians;
        float radiansY = -m_fRotationY * kDegreesToRadians;
        cx = cosf(radiansX);
        sx = sinf(radiansX);
        cy = cosf(radiansY);
        sy = sinf(radiansY);
    }

    bool needsSkew = m_fSkewX != 0.0f || m_fSkewY != 0.0f;
    bool hasAnchor = !m_obAnchorPointInPoints.equals(CCPointZero);
    float ax = m_obAnchorPointInPoints.x;
    float ay = m_obAnchorPointInPoints.y;
    if (!needsSkew && hasAnchor) {
        x += sx * ay * m_fScaleY - cy * ax * m_fScaleX;
        y += -sy * ax * m_fScaleX - cx * ay * m_fScaleY;
    }

    m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);
    if (needsSkew) {
        CCAffineTransform skew = CCAffineTransformMake(1.0f, tanf(m_fSkewY * kDegreesToRadians),
                                                       tanf(m_fSkewX * kDegreesToRadians), 1.0f, 0.0f, 0.0f);
        m_sTransform = CCAffineTransformConcat(skew, m_sTransform);
        if (hasAnchor) {
            m_sTransform = CCAffineTransformTranslate(m_sTransform, -ax, -ay);
        }
    }
    m_bTransformDirty = false;
    return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform() {
    if (m_bInverseDirty) {
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = m_pParent; p != nullptr; p = p->getParent()) {
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() { return CCAffineTransformInvert(nodeToWorldTransform()); }

bool CCNode::addComponent(CCComponent* component) { return m_pComponentContainer->add(component); }

bool CCNode::removeComponent(const char* name) { return m_pComponentContainer->remove(name); }

void CCNode::removeAllComponents() { m_pComponentContainer->removeAll(); }

CCNode* CCNode::getChildByTag(int tag) {
    if (!m_pChildren) {
        return nullptr;
    }
    unsigned int count = m_pChildren->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (!child) {
            break;
        }
        if (child->m_nTag == tag) {
            return child;
        }
    }
    return nullptr;
}

unsigned int CCNode::getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }

CCRect CCNode::boundingBox() {
    CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

// Only drawing reads the matrix stack: a frame nobody sees leaves it as it is.
void CCNode::transform() {
    if (!CCDirector::sharedDirector()->isDrawingNodes()) {
        return;
    }
    kmMat4 matrix;
    CCAffineToGLMatrix(nodeToParentTransform(), matrix.mat);
    matrix.mat[14] = m_fVertexZ;
    kmGLMultMatrix(&matrix);

    if (m_pCamera && !(m_pGrid && m_pGrid->isActive())) {
        const CCPoint& anchor = m_obAnchorPointInPoints;
        bool translate = anchor.x != 0 || anchor.y != 0;
        if (translate) {
            kmGLTranslate(anchor.x, anchor.y, 0);
        }
        m_pCamera->locate();
        if (translate) {
            kmGLTranslate(-anchor.x, -anchor.y, 0);
        }
    }
}

void CCNode::transformAncestors() {
    if (m_pParent) {
        m_pParent->transformAncestors();
        m_pParent->transform();
    }
}

CCAction* CCNode::runAction(CCAction* action) {
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() { m_pActionManager->removeAllActionsFromTarget(this); }
void CCNode::stopAction(CCAction* action) { m_pActionManager->removeAction(action); }
void CCNode::stopActionByTag(int tag) { m_pActionManager->removeActionByTag(tag, this); }
CCAction* CCNode::getActionByTag(int tag) { return m_pActionManager->getActionByTag(tag, this); }

void CCNode::pauseSchedulerAndActions() {
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority) {
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() {
    m_pScheduler->unscheduleUpdateForTarget(this);
    if (m_nUpdateScriptHandler) {
        if (CCScriptEngine* engine = currentScriptEngine()) {
            engine->releaseHandler(m_nUpdateScriptHandler);
        }
        m_nUpdateScriptHandler = 0;
    }
}

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) {
    m_pScheduler->scheduleSelector(selector, this, interval, kCCRepeatForever, 0.0f, !m_bRunning);
}

void CCNode::unschedule(SEL_SCHEDULE selector) {
    if (selector == nullptr) {
        return;
    }
    m_pScheduler->unscheduleSelector(selector, this);
}

}  // namespace engine
