#include "kmath/src/GL/matrix.h"

#include "kmath/src/GL/mat4stack.h"

namespace {

km_mat4_stack modelview_matrix_stack;
km_mat4_stack projection_matrix_stack;
km_mat4_stack texture_matrix_stack;
km_mat4_stack* current_stack = nullptr;
kmBool initialized = 0;

void kmGLInitializeStacks() {
    km_mat4_stack_initialize(&modelview_matrix_stack);
    km_mat4_stack_initialize(&projection_matrix_stack);
    km_mat4_stack_initialize(&texture_matrix_stack);
    current_stack = &modelview_matrix_stack;
    initialized = 1;

    kmMat4 identity;
    kmMat4Identity(&identity);
    km_mat4_stack_push(&modelview_matrix_stack, &identity);
    km_mat4_stack_push(&projection_matrix_stack, &identity);
    km_mat4_stack_push(&texture_matrix_stack, &identity);
}

void lazyInitialize() {
    if (!initialized) {
        kmGLInitializeStacks();
    }
}

km_mat4_stack* stackForMode(kmGLEnum mode) {
    switch (mode) {
        case KM_GL_MODELVIEW:
            return &modelview_matrix_stack;
        case KM_GL_PROJECTION:
            return &projection_matrix_stack;
        case KM_GL_TEXTURE:
            return &texture_matrix_stack;
        default:
            return nullptr;
    }
}

}  // namespace

void kmGLMatrixMode(kmGLEnum mode) {
    lazyInitialize();
    km_mat4_stack* stack = stackForMode(mode);
    KM_ASSERT(stack && "Invalid matrix mode specified");
    current_stack = stack;
}

void kmGLPushMatrix() {
    lazyInitialize();
    const kmMat4 top = *current_stack->top;
    km_mat4_stack_push(current_stack, &top);
}

void kmGLPopMatrix() {
    KM_ASSERT(initialized && "Cannot Pop empty matrix stack");
    km_mat4_stack_pop(current_stack);
}

void kmGLLoadIdentity() {
    lazyInitialize();
    kmMat4Identity(current_stack->top);
}

void kmGLMultMatrix(const kmMat4* pIn) {
    lazyInitialize();
    kmMat4Multiply(current_stack->top, current_stack->top, pIn);
}

void kmGLTranslate(float x, float y, float z) {
    kmMat4 translation;
    kmMat4Translation(&translation, x, y, z);
    kmMat4Multiply(current_stack->top, current_stack->top, &translation);
}

void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut) {
    lazyInitialize();
    const km_mat4_stack* stack = stackForMode(mode);
    if (stack) {
        *pOut = *stack->top;
    }
}

void kmGLReleaseStacks() {
    if (initialized) {
        km_mat4_stack_release(&modelview_matrix_stack);
        km_mat4_stack_release(&projection_matrix_stack);
        km_mat4_stack_release(&texture_matrix_stack);
    }
    initialized = 0;
    current_stack = nullptr;
}
