#pragma once

#include <cairo.h>

#include "Foundation/SystemLibrary.h"

// cairo, opened at the first drawing that goes through it rather than when the process starts: the
// first frames only decode images into bitmaps, and cairo would otherwise be loaded and relocated at
// start with pixman and the X rendering libraries it links. The cairo_* functions Core Graphics
// calls are defined beside this (CairoFunctions.cpp) and forward to the table.
// clang-format off
#define CAIRO_FUNCTION_NAMES(F) \
    F(cairo_image_surface_create) \
    F(cairo_image_surface_get_data) \
    F(cairo_image_surface_get_stride) \
    F(cairo_surface_status) \
    F(cairo_surface_flush) \
    F(cairo_surface_mark_dirty) \
    F(cairo_surface_mark_dirty_rectangle) \
    F(cairo_surface_destroy) \
    F(cairo_create) \
    F(cairo_destroy) \
    F(cairo_save) \
    F(cairo_restore) \
    F(cairo_set_operator) \
    F(cairo_set_antialias) \
    F(cairo_set_line_width) \
    F(cairo_set_source) \
    F(cairo_set_source_rgba) \
    F(cairo_set_source_surface) \
    F(cairo_get_source) \
    F(cairo_matrix_init) \
    F(cairo_set_matrix) \
    F(cairo_get_matrix) \
    F(cairo_identity_matrix) \
    F(cairo_transform) \
    F(cairo_translate) \
    F(cairo_scale) \
    F(cairo_user_to_device) \
    F(cairo_device_to_user) \
    F(cairo_new_path) \
    F(cairo_new_sub_path) \
    F(cairo_move_to) \
    F(cairo_line_to) \
    F(cairo_rectangle) \
    F(cairo_arc) \
    F(cairo_arc_negative) \
    F(cairo_close_path) \
    F(cairo_fill) \
    F(cairo_fill_extents) \
    F(cairo_stroke) \
    F(cairo_stroke_extents) \
    F(cairo_paint) \
    F(cairo_mask_surface) \
    F(cairo_clip) \
    F(cairo_clip_extents) \
    F(cairo_pattern_create_for_surface) \
    F(cairo_pattern_create_linear) \
    F(cairo_pattern_add_color_stop_rgba) \
    F(cairo_pattern_set_extend) \
    F(cairo_pattern_set_filter) \
    F(cairo_pattern_set_matrix) \
    F(cairo_pattern_destroy)
// clang-format on

struct CairoFunctions {
    CAIRO_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const CairoFunctions* cairoLibrary();
