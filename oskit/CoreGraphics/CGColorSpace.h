#pragma once

// Colour spaces: only the device RGB space exists here.
struct CGColorSpace;
typedef CGColorSpace* CGColorSpaceRef;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
// Null is ignored.
void CGColorSpaceRelease(CGColorSpaceRef space);
// Components per pixel without alpha.
unsigned CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space);
