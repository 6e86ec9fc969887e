/* text.c - text in the current window (ixtext) and the text font
 * (ixsettf).  Plain text is drawn by the server; rotated or scaled text is
 * drawn point by point from the glyphs rendered into a bitmap. */
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <X11/Xutil.h>
#include "ix_state.h"

typedef struct { int dx, dy, width, ascent, descent; } TextBox;

int ixsettf(int precision, char *font)
{
    XFontStruct *loaded;
    (void)precision;
    if (!ix.display || !font)
        return -1;
    if (!(loaded = XLoadQueryFont(ix.display, font)))
        return 1;
    if (ix.font)
        XFreeFont(ix.display, ix.font);
    ix.font = loaded;
    return 0;
}

/* Where the base line starts relative to the given point. */
static TextBox text_box(const char *text)
{
    TextBox b;
    int h = ix.attr.text_halign, v = ix.attr.text_valign;
    b.width = XTextWidth(ix.font, text, (int)strlen(text));
    b.ascent = ix.font->ascent;
    b.descent = ix.font->descent;
    b.dx = h == 2 ? -b.width / 2 : h == 3 ? -b.width : 0;
    b.dy = (v == 1 || v == 2) ? b.ascent : v == 3 ? (b.ascent - b.descent) / 2 : v == 5 ? -b.descent : 0;
    return b;
}

static void draw_plain(IxWindow *w, int mode, int x, int y, const char *text, TextBox b)
{
    Drawable d[2];
    int i, n = ix_surfaces(w, d), len = (int)strlen(text);
    if (mode == 1)
        XSetBackground(ix.display, w->gc, ix_colour_pixel(ix.attr.background));
    for (i = 0; i < n; i++) {
        if (mode == 1)
            XDrawImageString(ix.display, d[i], w->gc, x + b.dx, y + b.dy, text, len);
        else
            XDrawString(ix.display, d[i], w->gc, x + b.dx, y + b.dy, text, len);
    }
}

static XImage *render_glyphs(const char *text, TextBox b)
{
    Pixmap bits = XCreatePixmap(ix.display, RootWindow(ix.display, ix.screen),
                                (unsigned)b.width, (unsigned)(b.ascent + b.descent), 1);
    GC gc = XCreateGC(ix.display, bits, 0, NULL);
    XImage *image;
    XSetForeground(ix.display, gc, 0);
    XFillRectangle(ix.display, bits, gc, 0, 0, (unsigned)b.width, (unsigned)(b.ascent + b.descent));
    XSetForeground(ix.display, gc, 1);
    XSetFont(ix.display, gc, ix.font->fid);
    XDrawString(ix.display, bits, gc, 0, b.ascent, text, (int)strlen(text));
    image = XGetImage(ix.display, bits, 0, 0, (unsigned)b.width, (unsigned)(b.ascent + b.descent), 1, XYPixmap);
    XFreeGC(ix.display, gc);
    XFreePixmap(ix.display, bits);
    return image;
}

static void draw_points(IxWindow *w, XPoint *p, int count)
{
    Drawable d[2];
    int i, n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        XDrawPoints(ix.display, d[i], w->gc, p, count, CoordModeOrigin);
}

typedef struct { int x0, y0, x1, y1; } Bounds;

/* The window area that the turned and scaled text box covers, relative to
 * the given point. */
static Bounds turned_bounds(TextBox b, double c, double s, double scale)
{
    Bounds r = {0, 0, 0, 0};
    double u[2] = {b.dx, b.dx + b.width}, v[2] = {b.dy - b.ascent, b.dy + b.descent};
    int i, k;
    for (i = 0; i < 2; i++)
        for (k = 0; k < 2; k++) {
            int px = (int)floor(scale * (u[i] * c + v[k] * s)), py = (int)floor(scale * (v[k] * c - u[i] * s));
            if (px < r.x0) r.x0 = px;
            if (px > r.x1) r.x1 = px;
            if (py < r.y0) r.y0 = py;
            if (py > r.y1) r.y1 = py;
        }
    return r;
}

/* Every window pixel of that area is mapped back into the glyph bitmap
 * (text coordinates u along the base line, v down from it). */
static int draw_transformed(IxWindow *w, int x, int y, double angle, double scale, const char *text, TextBox b)
{
    double c = cos(angle * 3.141592653589793 / 180), s = sin(angle * 3.141592653589793 / 180);
    Bounds r = turned_bounds(b, c, s, scale);
    XImage *glyphs;
    /* Only the part inside the window is worked out: a huge scale costs no
     * more than the window's pixels and sends no oversized request. */
    if (r.x0 < -x) r.x0 = -x;
    if (r.y0 < -y) r.y0 = -y;
    if (r.x1 > w->width - 1 - x) r.x1 = w->width - 1 - x;
    if (r.y1 > w->height - 1 - y) r.y1 = w->height - 1 - y;
    if (r.x1 < r.x0 || r.y1 < r.y0)
        return 0;
    XPoint *p;
    int px, py, count = 0;
    if (b.width < 1 || !(glyphs = render_glyphs(text, b)))
        return 0;
    if (!(p = malloc(sizeof *p * (size_t)(r.x1 - r.x0 + 1) * (size_t)(r.y1 - r.y0 + 1)))) {
        XDestroyImage(glyphs);
        return -1;
    }
    for (py = r.y0; py <= r.y1; py++)
        for (px = r.x0; px <= r.x1; px++) {
            double u = ((px + 0.5) * c - (py + 0.5) * s) / scale, v = ((px + 0.5) * s + (py + 0.5) * c) / scale;
            int gx = (int)floor(u - b.dx), gy = (int)floor(v - b.dy + b.ascent);
            if (gx >= 0 && gx < b.width && gy >= 0 && gy < b.ascent + b.descent && XGetPixel(glyphs, gx, gy)) {
                p[count].x = (short)(x + px);
                p[count].y = (short)(y + py);
                count++;
            }
        }
    draw_points(w, p, count);
    free(p);
    XDestroyImage(glyphs);
    return 0;
}

int ixtext(int mode, int x, int y, double angle, double scale, char *text)
{
    IxWindow *w = ix_current_window();
    TextBox b;
    if (!w || !text || !ix.font || scale <= 0 || scale > IX_MAX_TEXT_SCALE)
        return -1;
    ix_gc_for_colour(w, ix.attr.text_colour);
    XSetFont(ix.display, w->gc, ix.font->fid);
    b = text_box(text);
    if (angle == 0 && scale == 1) {
        draw_plain(w, mode, x, y, text, b);
        return 0;
    }
    return draw_transformed(w, x, y, angle, scale, text, b);
}
