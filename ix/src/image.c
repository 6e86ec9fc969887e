/* image.c - reading and writing areas of a window as 0xRRGGBB pixels, the
 * common ground of the GIF and GET/PUT routines.  Reads come from the
 * backing pixmap; writes go to the pixmap and the window through the
 * window's clipping. */
#include <stdlib.h>
#include <X11/Xutil.h>
#include "ix_state.h"

typedef struct { int x, y, width, height; } Area;

/* The part of the area inside the pixmap; width 0 when none. */
static Area inside(IxWindow *w, int x, int y, int width, int height)
{
    Area a;
    a.x = x < 0 ? 0 : x;
    a.y = y < 0 ? 0 : y;
    a.width = (x + width > w->width ? w->width : x + width) - a.x;
    a.height = (y + height > w->height ? w->height : y + height) - a.y;
    if (a.width <= 0 || a.height <= 0)
        a.width = a.height = 0;
    return a;
}

unsigned *ix_read_rgb(IxWindow *w, int x, int y, int width, int height)
{
    unsigned *rgb = calloc((size_t)width * (size_t)height, sizeof *rgb);
    Area a = inside(w, x, y, width, height);
    XImage *image;
    int i, k;
    if (!rgb || a.width == 0)
        return rgb;
    image = XGetImage(ix.display, w->pixmap, a.x, a.y, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image)
        return rgb;
    for (k = 0; k < a.height; k++)
        for (i = 0; i < a.width; i++)
            rgb[(size_t)(a.y - y + k) * (size_t)width + (size_t)(a.x - x + i)] = ix_pixel_rgb(XGetPixel(image, i, k));
    XDestroyImage(image);
    return rgb;
}

void ix_write_rgb(IxWindow *w, int x, int y, int width, int height,
                  const unsigned *rgb, const unsigned char *skip, int xor_mode)
{
    Area a = inside(w, x, y, width, height);
    unsigned long background = xor_mode ? ix_colour_pixel(ix.attr.background) : 0;
    Drawable d[2];
    XImage *image;
    int i, k, n;
    if (a.width == 0)
        return;
    /* Start from what is there, so skipped pixels stay as they are. */
    image = XGetImage(ix.display, w->pixmap, a.x, a.y, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image)
        return;
    for (k = 0; k < a.height; k++)
        for (i = 0; i < a.width; i++) {
            size_t at = (size_t)(a.y - y + k) * (size_t)width + (size_t)(a.x - x + i);
            if (skip && skip[at])
                XPutPixel(image, i, k, xor_mode ? 0 : XGetPixel(image, i, k));
            else
                XPutPixel(image, i, k, xor_mode ? ix_rgb_pixel(rgb[at]) ^ background : ix_rgb_pixel(rgb[at]));
        }
    ix_gc_for_pixels(w, xor_mode);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        XPutImage(ix.display, d[i], w->gc, image, 0, 0, a.x, a.y, (unsigned)a.width, (unsigned)a.height);
    XDestroyImage(image);
}
