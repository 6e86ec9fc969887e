/* shapes.c - circles, arcs and ellipses (ixcirc) and markers (ixmarke).
 * Angles follow BASIC's CIRCLE: radians, counter-clockwise from 3 o'clock,
 * a negative angle also draws the radius to that end of the arc. */
#include <math.h>
#include <stdlib.h>
#include "ix_state.h"

/* Draws ellipses, arcs and markers in the current window, repeating each one on every drawable
   that ix_surfaces returns. Both entry points return -1 without a window or on unusable arguments,
   and set up the window's GC before the helpers draw with it. */
#define TWO_PI 6.283185307179586

/* With radius 100, aspect 0.5 gives radii 100 and 50, and aspect 2 gives 50 and 100. Zero or a
   negative aspect counts as 1, a circle, which also keeps the division away from zero. */
static void arc_radii(int radius, double aspect, int *rx, int *ry)
{
    if (aspect <= 0)
        aspect = 1;
    /* BASIC keeps the given radius on the longer axis. */
    if (aspect < 1) {
        *rx = radius;
        *ry = (int)lround(radius * aspect);
    } else {
        *rx = (int)lround(radius / aspect);
        *ry = radius;
    }
}

static void draw_radius(IxWindow *w, int x, int y, int rx, int ry, double angle)
{
    Drawable d[2];
    int i, n = ix_surfaces(w, d);
    /* Scaling cosine and sine by separate radii matches how X measures arc angles on an ellipse,
       so the line meets the arc's end. The sine is subtracted because window y grows downwards. */
    int ex = x + (int)lround(rx * cos(angle)), ey = y - (int)lround(ry * sin(angle));
    for (i = 0; i < n; i++)
        XDrawLine(ix.display, d[i], w->gc, x, y, ex, ey);
}

int ixcirc(int x, int y, int radius, double start, double end, double aspect)
{
    IxWindow *w = ix_current_window();
    Drawable d[2];
    int i, n, rx, ry, from, extent;
    double a1 = fabs(start), a2 = fabs(end);
    if (!w || radius < 0)
        return -1;
    arc_radii(radius, aspect, &rx, &ry);
    /* Wholly outside, or too large for 16-bit coordinates: nothing shows
     * that could be drawn without wrapping around. */
    if ((long)x + rx < 0 || (long)y + ry < 0 || (long)x - rx >= w->width || (long)y - ry >= w->height
        || rx > IX_COORD_LIMIT / 2 || ry > IX_COORD_LIMIT / 2)
        return 0;
    /* Equal angles, such as 0 and 0, mean the whole ellipse; the tolerance lets a rounded end like
       6.283 close it too. */
    if (a2 - a1 >= TWO_PI - 1e-3 || a1 == a2) {
        from = 0;
        extent = 360 * 64;
    } else {
        /* An arc whose end lies before its start runs on through 3 o'clock: from 270 to 90
           degrees, the end becomes 450 and the extent 180. */
        if (a2 < a1)
            a2 += TWO_PI;
        /* X counts angles in 64ths of a degree, so 90 degrees is 5760. */
        from = (int)lround(a1 * 360 / TWO_PI * 64);
        extent = (int)lround((a2 - a1) * 360 / TWO_PI * 64);
    }
    ix_gc_for_line(w);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        XDrawArc(ix.display, d[i], w->gc, x - rx, y - ry, (unsigned)(2 * rx), (unsigned)(2 * ry), from, extent);
    /* The sign is tested on the argument, since a1 has lost it. A start of 0 draws no radius, but
       minus TWO_PI draws one at 3 o'clock. */
    if (start < 0)
        draw_radius(w, x, y, rx, ry, a1);
    if (end < 0)
        draw_radius(w, x, y, rx, ry, fabs(end));
    return 0;
}

/* Type 3 combines the upright cross of 2 with the diagonal one of 5, filling all four segments the
   caller has room for. Other types yield 0. */
static int marker_segments(int type, int x, int y, int size, XSegment *s)
{
    short h = (short)(size / 2), n = 0;
    if (type == 2 || type == 3) {
        s[n].x1 = (short)(x - h); s[n].y1 = (short)y; s[n].x2 = (short)(x + h); s[n].y2 = (short)y; n++;
        s[n].x1 = (short)x; s[n].y1 = (short)(y - h); s[n].x2 = (short)x; s[n].y2 = (short)(y + h); n++;
    }
    if (type == 3 || type == 5) {
        s[n].x1 = (short)(x - h); s[n].y1 = (short)(y - h); s[n].x2 = (short)(x + h); s[n].y2 = (short)(y + h); n++;
        s[n].x1 = (short)(x - h); s[n].y1 = (short)(y + h); s[n].x2 = (short)(x + h); s[n].y2 = (short)(y - h); n++;
    }
    return n;
}

static void draw_marker(IxWindow *w, Drawable d, int x, int y)
{
    XSegment s[4];
    XPoint p[IX_MAX_MARKER_POINTS];
    int i, size = ix.attr.marker_size;
    /* A user-defined shape takes precedence over the marker type, and marker_size does not scale
       it. */
    if (ix.attr.marker_points > 0) {
        for (i = 0; i < ix.attr.marker_points; i++) {
            p[i].x = (short)(x + ix.attr.marker_shape[i].x);
            p[i].y = (short)(y + ix.attr.marker_shape[i].y);
        }
        XDrawLines(ix.display, d, w->gc, p, ix.attr.marker_points, CoordModeOrigin);
    } else if (ix.attr.marker_type == 1) {
        XDrawPoint(ix.display, d, w->gc, x, y);
    } else if (ix.attr.marker_type == 4) {
        /* Halving and doubling makes the diameter even, keeping the circle centred: size 5 starts
           2 pixels before the point and spans 4. */
        XDrawArc(ix.display, d, w->gc, x - size / 2, y - size / 2, (unsigned)(size / 2 * 2),
                 (unsigned)(size / 2 * 2), 0, 360 * 64);
    } else {
        XDrawSegments(ix.display, d, w->gc, s, marker_segments(ix.attr.marker_type, x, y, size, s));
    }
}

int ixmarke(int count, short (*points)[2])
{
    IxWindow *w = ix_current_window();
    Drawable d[2];
    int i, k, n;
    if (!w || count < 1 || !points)
        return -1;
    ix_gc_for_colour(w, ix.attr.marker_colour);
    n = ix_surfaces(w, d);
    for (i = 0; i < n; i++)
        for (k = 0; k < count; k++)
            draw_marker(w, d[i], points[k][0], points[k][1]);
    return 0;
}
