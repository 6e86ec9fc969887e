/* draw.c - lines, boxes, points and filled polygons in the current window.
 * Each primitive draws on the backing pixmap and on the window. */
#include <math.h>
#include <stdlib.h>
#include "ix_state.h"

int ix_surfaces(IxWindow *w, Drawable surfaces[2])
{
    surfaces[0] = w->pixmap;
    surfaces[1] = w->window;
    return 2;
}

/* X coordinates are 16 bits: larger ones would wrap around.  A corner of
 * an upright box can be pulled in without changing what shows. */
int ix_clamp_coord(int v)
{
    return v < -IX_COORD_LIMIT ? -IX_COORD_LIMIT : v > IX_COORD_LIMIT ? IX_COORD_LIMIT : v;
}

/* A segment cut to the square of +-IX_COORD_LIMIT (Liang-Barsky); 0 when
 * nothing of it is left. */
int ix_clip_segment(int *x1, int *y1, int *x2, int *y2)
{
    double t0 = 0, t1 = 1, dx = (double)*x2 - *x1, dy = (double)*y2 - *y1;
    double p[4], q[4];
    int i;
    p[0] = -dx; q[0] = *x1 + (double)IX_COORD_LIMIT;
    p[1] = dx;  q[1] = IX_COORD_LIMIT - (double)*x1;
    p[2] = -dy; q[2] = *y1 + (double)IX_COORD_LIMIT;
    p[3] = dy;  q[3] = IX_COORD_LIMIT - (double)*y1;
    for (i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return 0;
        } else {
            double r = q[i] / p[i];
            if (p[i] < 0 && r > t0) t0 = r;
            if (p[i] > 0 && r < t1) t1 = r;
        }
    }
    if (t0 > t1)
        return 0;
    {
        double ax = *x1 + t0 * dx, ay = *y1 + t0 * dy, bx = *x1 + t1 * dx, by = *y1 + t1 * dy;
        *x1 = (int)floor(ax + 0.5); *y1 = (int)floor(ay + 0.5);
        *x2 = (int)floor(bx + 0.5); *y2 = (int)floor(by + 0.5);
    }
    return 1;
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
    int i, n, x, y, fill = mode == 1 && ix.attr.fill_style != 0;
    unsigned width, height;
    if (!w)
        return -1;
    x1 = ix_clamp_coord(x1); x2 = ix_clamp_coord(x2);
    y1 = ix_clamp_coord(y1); y2 = ix_clamp_coord(y2);
    x = x1 < x2 ? x1 : x2;
    y = y1 < y2 ? y1 : y2;
    width = (unsigned)abs(x2 - x1);
    height = (unsigned)abs(y2 - y1);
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
    if (x < 0 || y < 0 || x >= w->width || y >= w->height)
        return 0;
    ix_gc_for_colour(w, colour == -1 ? ix.attr.line_colour : colour);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        XDrawPoint(ix.display, d[i], w->gc, x, y);
    return 0;
}
