// The cairo functions Core Graphics calls, forwarding to the library that cairoLibrary() opens at
// the first of them. Without the library no surface is made (a surface's status is out of memory,
// which every caller checks), and the calls on what was not made do nothing.
#include "CoreGraphics/CairoLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef CairoFunctions Cairo;

extern "C" {

cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
    return callOr(cairoLibrary(), &Cairo::cairo_image_surface_create, static_cast<cairo_surface_t*>(nullptr), format,
                  width, height);
}

unsigned char* cairo_image_surface_get_data(cairo_surface_t* surface) {
    return callOr(cairoLibrary(), &Cairo::cairo_image_surface_get_data, static_cast<unsigned char*>(nullptr), surface);
}

int cairo_image_surface_get_stride(cairo_surface_t* surface) {
    return callOr(cairoLibrary(), &Cairo::cairo_image_surface_get_stride, 0, surface);
}

cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
    return callOr(cairoLibrary(), &Cairo::cairo_surface_status, CAIRO_STATUS_NO_MEMORY, surface);
}

void cairo_surface_flush(cairo_surface_t* surface) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_surface_flush, surface);
}

void cairo_surface_mark_dirty(cairo_surface_t* surface) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_surface_mark_dirty, surface);
}

void cairo_surface_mark_dirty_rectangle(cairo_surface_t* surface, int x, int y, int width, int height) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_surface_mark_dirty_rectangle, surface, x, y, width, height);
}

void cairo_surface_destroy(cairo_surface_t* surface) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_surface_destroy, surface);
}

cairo_t* cairo_create(cairo_surface_t* target) {
    return callOr(cairoLibrary(), &Cairo::cairo_create, static_cast<cairo_t*>(nullptr), target);
}

void cairo_destroy(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_destroy, cr); }

void cairo_save(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_save, cr); }

void cairo_restore(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_restore, cr); }

void cairo_set_operator(cairo_t* cr, cairo_operator_t op) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_operator, cr, op);
}

void cairo_set_antialias(cairo_t* cr, cairo_antialias_t antialias) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_antialias, cr, antialias);
}

void cairo_set_line_width(cairo_t* cr, double width) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_line_width, cr, width);
}

void cairo_set_source(cairo_t* cr, cairo_pattern_t* source) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_source, cr, source);
}

void cairo_set_source_rgba(cairo_t* cr, double red, double green, double blue, double alpha) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_source_rgba, cr, red, green, blue, alpha);
}

void cairo_set_source_surface(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_source_surface, cr, surface, x, y);
}

cairo_pattern_t* cairo_get_source(cairo_t* cr) {
    return callOr(cairoLibrary(), &Cairo::cairo_get_source, static_cast<cairo_pattern_t*>(nullptr), cr);
}

void cairo_matrix_init(cairo_matrix_t* matrix, double xx, double yx, double xy, double yy, double x0, double y0) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_matrix_init, matrix, xx, yx, xy, yy, x0, y0);
}

void cairo_set_matrix(cairo_t* cr, const cairo_matrix_t* matrix) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_set_matrix, cr, matrix);
}

void cairo_get_matrix(cairo_t* cr, cairo_matrix_t* matrix) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_get_matrix, cr, matrix);
}

void cairo_identity_matrix(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_identity_matrix, cr); }

void cairo_transform(cairo_t* cr, const cairo_matrix_t* matrix) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_transform, cr, matrix);
}

void cairo_translate(cairo_t* cr, double tx, double ty) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_translate, cr, tx, ty);
}

void cairo_scale(cairo_t* cr, double sx, double sy) { callIfLoaded(cairoLibrary(), &Cairo::cairo_scale, cr, sx, sy); }

void cairo_user_to_device(cairo_t* cr, double* x, double* y) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_user_to_device, cr, x, y);
}

void cairo_device_to_user(cairo_t* cr, double* x, double* y) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_device_to_user, cr, x, y);
}

void cairo_new_path(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_new_path, cr); }

void cairo_new_sub_path(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_new_sub_path, cr); }

void cairo_move_to(cairo_t* cr, double x, double y) { callIfLoaded(cairoLibrary(), &Cairo::cairo_move_to, cr, x, y); }

void cairo_line_to(cairo_t* cr, double x, double y) { callIfLoaded(cairoLibrary(), &Cairo::cairo_line_to, cr, x, y); }

void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_rectangle, cr, x, y, width, height);
}

void cairo_arc(cairo_t* cr, double xc, double yc, double radius, double angle1, double angle2) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_arc, cr, xc, yc, radius, angle1, angle2);
}

void cairo_arc_negative(cairo_t* cr, double xc, double yc, double radius, double angle1, double angle2) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_arc_negative, cr, xc, yc, radius, angle1, angle2);
}

void cairo_close_path(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_close_path, cr); }

void cairo_fill(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_fill, cr); }

void cairo_fill_extents(cairo_t* cr, double* x1, double* y1, double* x2, double* y2) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_fill_extents, cr, x1, y1, x2, y2);
}

void cairo_stroke(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_stroke, cr); }

void cairo_stroke_extents(cairo_t* cr, double* x1, double* y1, double* x2, double* y2) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_stroke_extents, cr, x1, y1, x2, y2);
}

void cairo_paint(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_paint, cr); }

void cairo_mask_surface(cairo_t* cr, cairo_surface_t* surface, double surface_x, double surface_y) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_mask_surface, cr, surface, surface_x, surface_y);
}

void cairo_clip(cairo_t* cr) { callIfLoaded(cairoLibrary(), &Cairo::cairo_clip, cr); }

void cairo_clip_extents(cairo_t* cr, double* x1, double* y1, double* x2, double* y2) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_clip_extents, cr, x1, y1, x2, y2);
}

cairo_pattern_t* cairo_pattern_create_for_surface(cairo_surface_t* surface) {
    return callOr(cairoLibrary(), &Cairo::cairo_pattern_create_for_surface, static_cast<cairo_pattern_t*>(nullptr),
                  surface);
}

cairo_pattern_t* cairo_pattern_create_linear(double x0, double y0, double x1, double y1) {
    return callOr(cairoLibrary(), &Cairo::cairo_pattern_create_linear, static_cast<cairo_pattern_t*>(nullptr), x0, y0,
                  x1, y1);
}

void cairo_pattern_add_color_stop_rgba(cairo_pattern_t* pattern, double offset, double red, double green, double blue,
                                       double alpha) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_pattern_add_color_stop_rgba, pattern, offset, red, green, blue, alpha);
}

void cairo_pattern_set_extend(cairo_pattern_t* pattern, cairo_extend_t extend) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_pattern_set_extend, pattern, extend);
}

void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_pattern_set_filter, pattern, filter);
}

void cairo_pattern_set_matrix(cairo_pattern_t* pattern, const cairo_matrix_t* matrix) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_pattern_set_matrix, pattern, matrix);
}

void cairo_pattern_destroy(cairo_pattern_t* pattern) {
    callIfLoaded(cairoLibrary(), &Cairo::cairo_pattern_destroy, pattern);
}

}  // extern "C"
