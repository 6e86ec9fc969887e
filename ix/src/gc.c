/* gc.c - prepares a window's graphics context for one kind of drawing from
 * the current attributes: colour and draw mode, line width and dashes, fill
 * style.  Xlib only sends the values that changed, so this is cheap. */
#include "ix_state.h"

/* 8 by 8 stipples, one byte per row, bit 0 leftmost. */
static const unsigned char pattern_bits[6][8] = {
    {0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00},   /* sparse dots */
    {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00},
    {0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},   /* half */
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},
    {0xFE, 0xFF, 0xEF, 0xFF, 0xFE, 0xFF, 0xEF, 0xFF},   /* nearly solid */
};
static const unsigned char hatch_bits[6][8] = {
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},   /* horizontal */
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11},   /* vertical */
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},   /* rising diagonal */
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   /* falling diagonal */
    {0xFF, 0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11},   /* grid */
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   /* diagonal cross */
};

static Pixmap stipple(int style, int index)
{
    static Pixmap made[2][6];
    const unsigned char (*table)[8] = style == 2 ? pattern_bits : hatch_bits;
    int s = style == 2 ? 0 : 1, i = (index < 1 || index > 6) ? 0 : index - 1;
    if (!made[s][i])
        made[s][i] = XCreateBitmapFromData(ix.display, RootWindow(ix.display, ix.screen),
                                           (const char *)table[i], 8, 8);
    return made[s][i];
}

void ix_gc_for_colour(IxWindow *w, int colour)
{
    XGCValues v;
    v.foreground = ix_colour_pixel(colour);
    v.function = GXcopy;
    if (ix.attr.xor_mode) {
        /* Over the background the colour shows as it is; twice restores. */
        v.foreground ^= ix_colour_pixel(ix.attr.background);
        v.function = GXxor;
    }
    v.fill_style = FillSolid;
    v.line_width = 0;
    v.line_style = LineSolid;
    XChangeGC(ix.display, w->gc, GCForeground | GCFunction | GCFillStyle | GCLineWidth | GCLineStyle, &v);
}

void ix_gc_for_line(IxWindow *w)
{
    XGCValues v;
    ix_gc_for_colour(w, ix.attr.line_colour);
    v.line_width = ix.attr.line_width > 1 ? ix.attr.line_width : 0;
    v.line_style = ix.attr.dash_count ? LineOnOffDash : LineSolid;
    XChangeGC(ix.display, w->gc, GCLineWidth | GCLineStyle, &v);
    if (ix.attr.dash_count)
        XSetDashes(ix.display, w->gc, 0, ix.attr.dashes, ix.attr.dash_count);
}

void ix_gc_for_fill(IxWindow *w)
{
    ix_gc_for_colour(w, ix.attr.fill_colour);
    if (ix.attr.fill_style == 2 || ix.attr.fill_style == 3) {
        XSetStipple(ix.display, w->gc, stipple(ix.attr.fill_style, ix.attr.fill_index));
        XSetFillStyle(ix.display, w->gc, FillStippled);
    }
}

void ix_gc_for_pixels(IxWindow *w, int xor_mode)
{
    XGCValues v;
    v.function = xor_mode ? GXxor : GXcopy;
    v.fill_style = FillSolid;
    XChangeGC(ix.display, w->gc, GCFunction | GCFillStyle, &v);
}
