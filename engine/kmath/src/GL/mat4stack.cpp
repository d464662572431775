#include "kmath/src/GL/mat4stack.h"

#include <algorithm>

namespace {

const int kInitialStackSize = 30;
const int kStackIncrement = 50;

void grow(km_mat4_stack* stack) {
    const int oldCapacity = stack->capacity;
    stack->capacity += kStackIncrement;
    kmMat4* block = new kmMat4[stack->capacity];
    std::copy(stack->stack, stack->stack + oldCapacity, block);
    delete[] stack->stack;
    stack->stack = block;
    stack->top = &stack->stack[stack->item_count - 1];
}

}  // namespace

void km_mat4_stack_initialize(km_mat4_stack* stack) {
    stack->capacity = kInitialStackSize;
    stack->item_count = 0;
    stack->top = nullptr;
    stack->stack = new kmMat4[kInitialStackSize];
}

void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item) {
    stack->stack[stack->item_count] = *item;
    stack->top = &stack->stack[stack->item_count];
    ++stack->item_count;
    if (stack->item_count >= stack->capacity) {
        grow(stack);
    }
}

void km_mat4_stack_pop(km_mat4_stack* stack) {
    KM_ASSERT(stack->item_count && "Cannot pop an empty stack");
    --stack->item_count;
    stack->top = stack->item_count > 0 ? &stack->stack[stack->item_count - 1] : nullptr;
}

void km_mat4_stack_release(km_mat4_stack* stack) {
    delete[] stack->stack;
    stack->stack = nullptr;
    stack->top = nullptr;
    stack->capacity = 0;
    stack->item_count = 0;
}
