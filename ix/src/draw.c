/* draw.c - lines, boxes, points and filled polygons in the current window.
 * Each primitive draws on the backing pixmap and on the window. */
#include <stdlib.h>
#include "ix_state.h"

int ix_surfaces(IxWindow *w, Drawable surfaces[2])
{
    surfaces[0] = w->pixmap;
    surfaces[1] = w->window;
    return 2;
}

static XPoint *points_of(int count, short (*points)[2])
{
    XPoint *p = malloc(sizeof *p * (size_t)(count + 1));
    int i;
    if (!p)
        return NULL;
    for (i = 0; i < count; i++) {
        p[i].x = points[i][0];
        p[i].y = points[i][1];
    }
    p[count] = p[0];        /* room to close an outline */
    return p;
}

static void draw_lines(IxWindow *w, XPoint *p, int count)
{
    Drawable d[2];
    int i, n = ix_surfaces(w, d);
    for (i = 0; i < n; i++) {
        if (count == 1)
            XDrawPoint(ix.display, d[i], w->gc, p[0].x, p[0].y);
        else
            XDrawLines(ix.display, d[i], w->gc, p, count, CoordModeOrigin);
    }
}

int ixline(int count, short (*points)[2])
{
    IxWindow *w = ix_current_window();
    XPoint *p;
    if (!w || count < 1 || !points || !(p = points_of(count, points)))
        return -1;
    ix_gc_for_line(w);
    draw_lines(w, p, count);
    free(p);
    return 0;
}

int ixflare(int count, short (*points)[2])
{
    IxWindow *w = ix_current_window();
    Drawable d[2];
    XPoint *p;
    int i, n;
    if (!w || count < 1 || !points || !(p = points_of(count, points)))
        return -1;
    ix_gc_for_fill(w);
    if (ix.attr.fill_style == 0 || count < 3) {
        draw_lines(w, p, count == 1 ? 1 : count + 1);     /* hollow: the closed outline */
    } else {
        n = ix_surfaces(w, d);
        for (i = 0; i < n; i++)
            XFillPolygon(ix.display, d[i], w->gc, p, count, Complex, CoordModeOrigin);
    }
    free(p);
    return 0;
}

int ixbox(int x1, int x2, int y1, int y2, int mode)
{
    IxWindow *w = ix_current_window();
    Drawable d[2];
    int i, n, x = x1 < x2 ? x1 : x2, y = y1 < y2 ? y1 : y2;
    unsigned width = (unsigned)abs(x2 - x1), height = (unsigned)abs(y2 - y1);
    int fill = mode == 1 && ix.attr.fill_style != 0;
    if (!w)
        return -1;
    if (mode == 1)
        ix_gc_for_fill(w);
    else
        ix_gc_for_line(w);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++) {
        /* Both corners belong to the box, as in BASIC's LINE ..., B and BF. */
        if (fill)
            XFillRectangle(ix.display, d[i], w->gc, x, y, width + 1, height + 1);
        else
            XDrawRectangle(ix.display, d[i], w->gc, x, y, width, height);
    }
    return 0;
}

int ixpset(int x, int y, int colour)
{
    IxWindow *w = ix_current_window();
    Drawable d[2];
    int i, n;
    if (!w || (colour != -1 && !ix_valid_colour(colour)))
        return -1;
    ix_gc_for_colour(w, colour == -1 ? ix.attr.line_colour : colour);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        XDrawPoint(ix.display, d[i], w->gc, x, y);
    return 0;
}
