#include "SheetLayout.h"

#include <algorithm>
#include <numeric>

namespace {

struct Box {
    int x, y, w, h;
};

bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What stays free of a free box when a piece is taken from it: the box itself when they do not
// meet, else the largest boxes beside the piece on each side it leaves room (they may overlap).
void splitAround(const Box& free, const Box& used, std::vector<Box>& out) {
    if (!overlaps(free, used)) {
        out.push_back(free);
        return;
    }
    const int right = used.x + used.w, bottom = used.y + used.h;
    if (used.x > free.x) out.push_back({free.x, free.y, used.x - free.x, free.h});
    if (right < free.x + free.w) out.push_back({right, free.y, free.x + free.w - right, free.h});
    if (used.y > free.y) out.push_back({free.x, free.y, free.w, used.y - free.y});
    if (bottom < free.y + free.h) out.push_back({free.x, bottom, free.w, free.y + free.h - bottom});
}

// Drops every free box that another holds (of two equal ones, the later).
void dropContained(std::vector<Box>& boxes) {
    std::vector<Box> kept;
    for (size_t i = 0; i < boxes.size(); ++i) {
        bool held = false;
        for (size_t j = 0; j < boxes.size() && !held; ++j)
            held = j != i && contains(boxes[j], boxes[i]) && (j < i || !contains(boxes[i], boxes[j]));
        if (!held) kept.push_back(boxes[i]);
    }
    boxes.swap(kept);
}

// The free box that leaves the least room beside a w x h piece at its top left corner: the
// shorter leftover side first, then the longer, then the topmost and leftmost box. Null when
// none holds the piece.
const Box* bestFit(const std::vector<Box>& free, int w, int h) {
    const Box* best = nullptr;
    int bestShort = 0, bestLong = 0;
    for (const Box& box : free) {
        if (box.w < w || box.h < h) continue;
        const int shortSide = std::min(box.w - w, box.h - h), longSide = std::max(box.w - w, box.h - h);
        if (!best || shortSide < bestShort || (shortSide == bestShort && longSide < bestLong) ||
            (shortSide == bestShort && longSide == bestLong &&
             (box.y < best->y || (box.y == best->y && box.x < best->x)))) {
            best = &box;
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    return best;
}

// Each frame takes its size and the gap after it, in an area with the gap after its right and
// bottom edges too: frames may touch those edges of the texture.
bool packInto(const std::vector<FrameSize>& frames, const std::vector<size_t>& order, int gap, int width, int height,
              std::vector<FramePlace>& places) {
    std::vector<Box> free{{0, 0, width + gap, height + gap}};
    places.assign(frames.size(), FramePlace{});
    for (size_t i : order) {
        const Box* fit = bestFit(free, frames[i].width + gap, frames[i].height + gap);
        if (!fit) return false;
        const Box used{fit->x, fit->y, frames[i].width + gap, frames[i].height + gap};
        places[i] = {used.x, used.y};
        std::vector<Box> next;
        for (const Box& box : free) splitAround(box, used, next);
        dropContained(next);
        free.swap(next);
    }
    return true;
}

// Power-of-two sizes up to the limit that could hold the frames, in the order they are tried.
std::vector<FrameSize> candidateSizes(const std::vector<FrameSize>& frames, int limit) {
    long area = 0;
    int widest = 1, tallest = 1;
    for (const FrameSize& frame : frames) {
        area += long(frame.width) * frame.height;
        widest = std::max(widest, frame.width);
        tallest = std::max(tallest, frame.height);
    }
    std::vector<FrameSize> sizes;
    for (int w = 1; w <= limit; w *= 2)
        for (int h = 1; h <= limit; h *= 2)
            if (w >= widest && h >= tallest && long(w) * h >= area) sizes.push_back({w, h});
    const auto skew = [](const FrameSize& s) { return std::max(s.width, s.height) / std::min(s.width, s.height); };
    std::sort(sizes.begin(), sizes.end(), [&](const FrameSize& a, const FrameSize& b) {
        const long areaA = long(a.width) * a.height, areaB = long(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        if (skew(a) != skew(b)) return skew(a) < skew(b);
        return a.width > b.width;
    });
    return sizes;
}

}  // namespace

bool layOutSheet(const std::vector<FrameSize>& frames, int gap, int limit, SheetLayout& layout) {
    // The largest frames first, while most of the texture is free.
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto longSide = [&](size_t i) { return std::max(frames[i].width, frames[i].height); };
    const auto shortSide = [&](size_t i) { return std::min(frames[i].width, frames[i].height); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return longSide(a) != longSide(b) ? longSide(a) > longSide(b) : shortSide(a) > shortSide(b);
    });
    for (const FrameSize& size : candidateSizes(frames, limit)) {
        if (!packInto(frames, order, gap, size.width, size.height, layout.places)) continue;
        layout.width = size.width;
        layout.height = size.height;
        return true;
    }
    return false;
}
