// Drawing of the program's pictures (bitmap and icon resources, by name) into owner-drawn
// buttons, and the 3-D button face of the picture buttons. Pictures are loaded at every
// drawing and let go again at once; a missing bitmap shows "Cannot load bitmap " with its
// name at each drawing.
#pragma once
#include "platform/controls.h"
#include "platform/gdi.h"

enum : int {
    DRAWBMP_STRETCH = 1, // the bitmap stretched to the box
    DRAWBMP_CENTER = 2,  // the bitmap centred at its own size, light-grey margins (stretched when too big)
};

// Makes sure the program's compiled-in pictures can be found by name.
void initPictureResources();

// Draws bitmap `name` into the box (x, y, width, height) with raster operation `rop` in
// `mode`. 1 when drawn, 0 otherwise (after the missing-bitmap box when it does not exist).
int drawbitmap(plat::Dc& dc, const char* name, int x, int y, int width, int height, unsigned rop, int mode);
// Bitmap into the whole item rectangle (when the Dc can copy bitmaps); 1 when drawn.
int drawitembitmap(plat::DrawItemInfo& item, const char* name, int mode);
// Icon unscaled at (0, 0) of the item's Dc; a missing icon shows "Cannot load icon ".
int drawitemicon(plat::DrawItemInfo& item, const char* name);
// A picture on a 3-D face: raised, pressed (picture one pixel right and down) or disabled
// (light-grey checkerboard over the face). An empty name gives a plain grey face.
int draw3dface(plat::DrawItemInfo& item, const char* name, int isBitmap, int mode);
// The 3-D frame around a face of width x height at (x, y); the lines end one pixel short.
int draw3dframe(plat::Dc& dc, int x, int y, int width, int height, int pressed);
// A picture button: with only a normal picture a 3-D face, otherwise the picture of the
// state (disabled, pressed, focused, normal) without a frame. 1 when drawn or nothing to draw.
int draw3dbutton(plat::DrawItemInfo& item, const char* normal, const char* focused, const char* pressed,
                 const char* disabled, int mode);
int draw3dbuttonicon(plat::DrawItemInfo& item, const char* normal, const char* focused, const char* pressed,
                     const char* disabled);
