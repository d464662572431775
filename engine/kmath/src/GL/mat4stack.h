#pragma once

#include "kmath/src/mat4.h"

struct km_mat4_stack {
    int capacity;
    int item_count;
    kmMat4* top;
    kmMat4* stack;
};

void km_mat4_stack_initialize(km_mat4_stack* stack);
void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item);
void km_mat4_stack_pop(km_mat4_stack* stack);
void km_mat4_stack_release(km_mat4_stack* stack);
