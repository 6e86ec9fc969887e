/* qb_coords.c - the coordinates of QuickBASIC's graphics statements: the
 * viewport (VIEW, VIEW SCREEN), logical coordinates (WINDOW, WINDOW
 * SCREEN), their conversion (PMAP) and the graphics cursor (POINT(n)). */
#include <math.h>
#include "qb_state.h"

/* Far and undefined values land far off the screen, never in an int
 * conversion that cannot hold them. */
static int round_half_up(double v)
{
    double r = floor(v + 0.5);
    return r > 1e9 ? 1000000000 : r >= -1e9 ? (int)r : -1000000000;
}

static int view_width(void) { return qb.view_x1 - qb.view_x0 + 1; }
static int view_height(void) { return qb.view_y1 - qb.view_y0 + 1; }

double qb_scale_x(void)
{
    return qb.window_set ? (view_width() - 1) / (qb.wx1 - qb.wx0) : 1;
}

double qb_scale_y(void)
{
    return qb.window_set ? (view_height() - 1) / (qb.wy1 - qb.wy0) : 1;
}

/* Viewport-relative pixel of a logical point, before rounding. */
static void to_view(double x, double y, double *vx, double *vy)
{
    if (!qb.window_set) {
        *vx = x;
        *vy = y;
        return;
    }
    *vx = (x - qb.wx0) * qb_scale_x();
    *vy = qb.window_screen ? (y - qb.wy0) * qb_scale_y() : (qb.wy1 - y) * qb_scale_y();
}

void qb_to_screen(double x, double y, int *sx, int *sy)
{
    double vx, vy;
    to_view(x, y, &vx, &vy);
    if (qb.window_set || qb.view_relative) {
        vx += qb.view_x0;
        vy += qb.view_y0;
    }
    *sx = round_half_up(vx);
    *sy = round_half_up(vy);
}

int qb_in_view(int x, int y)
{
    return x >= qb.view_x0 && x <= qb.view_x1 && y >= qb.view_y0 && y <= qb.view_y1;
}

void qb_centre_cursor(void)
{
    if (qb.window_set) {
        qb.last_x = (qb.wx0 + qb.wx1) / 2;
        qb.last_y = (qb.wy0 + qb.wy1) / 2;
    } else if (qb.view_relative) {
        qb.last_x = (qb.view_x1 - qb.view_x0) / 2;
        qb.last_y = (qb.view_y1 - qb.view_y0) / 2;
    } else {
        qb.last_x = (qb.view_x0 + qb.view_x1) / 2;
        qb.last_y = (qb.view_y0 + qb.view_y1) / 2;
    }
}

void qb_reset_view(void)
{
    qb.view_x0 = qb.view_y0 = 0;
    qb.view_x1 = qb.width - 1;
    qb.view_y1 = qb.height - 1;
    qb.view_relative = 0;
    qb.window_set = 0;
    qb_centre_cursor();
}

static int clamp(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

/* VIEW [SCREEN] (x1, y1)-(x2, y2)[, fill[, border]]; `given` 0 = VIEW
 * alone, the whole screen again.  Colours -1 = not given. */
int ixqview(int given, int screen, int x1, int y1, int x2, int y2, int fill, int border)
{
    int x, y;
    if (!qb_ready())
        return -1;
    if (!given) {
        int window_set = qb.window_set;
        qb_reset_view();
        qb.window_set = window_set;
        qb_centre_cursor();
        return 0;
    }
    qb.view_x0 = clamp(x1 < x2 ? x1 : x2, 0, qb.width - 1);
    qb.view_x1 = clamp(x1 < x2 ? x2 : x1, 0, qb.width - 1);
    qb.view_y0 = clamp(y1 < y2 ? y1 : y2, 0, qb.height - 1);
    qb.view_y1 = clamp(y1 < y2 ? y2 : y1, 0, qb.height - 1);
    qb.view_relative = !screen;
    if (border >= 0) {
        for (x = qb.view_x0 - 1; x <= qb.view_x1 + 1; x++) {
            if (qb_get_pixel(x, qb.view_y0 - 1) >= 0) qb.pixels[(qb.view_y0 - 1) * qb.width + x] = (unsigned char)(border & (qb.colours - 1));
            if (qb_get_pixel(x, qb.view_y1 + 1) >= 0) qb.pixels[(qb.view_y1 + 1) * qb.width + x] = (unsigned char)(border & (qb.colours - 1));
        }
        for (y = qb.view_y0 - 1; y <= qb.view_y1 + 1; y++) {
            if (qb_get_pixel(qb.view_x0 - 1, y) >= 0) qb.pixels[y * qb.width + qb.view_x0 - 1] = (unsigned char)(border & (qb.colours - 1));
            if (qb_get_pixel(qb.view_x1 + 1, y) >= 0) qb.pixels[y * qb.width + qb.view_x1 + 1] = (unsigned char)(border & (qb.colours - 1));
        }
        qb_mark(qb.view_x0 - 1, qb.view_y0 - 1, qb.view_x1 + 1, qb.view_y1 + 1);
    }
    if (fill >= 0)
        for (y = qb.view_y0; y <= qb.view_y1; y++)
            for (x = qb.view_x0; x <= qb.view_x1; x++)
                qb_set_pixel(x, y, fill);
    qb_centre_cursor();
    qb_show_soon();
    return 0;
}

/* WINDOW [SCREEN] (x1, y1)-(x2, y2); `given` 0 = WINDOW alone, pixels again. */
int ixqwindow(int given, int screen, double x1, double y1, double x2, double y2)
{
    if (!qb_ready())
        return -1;
    if (!given || x1 == x2 || y1 == y2) {
        qb.window_set = 0;
        qb_centre_cursor();
        return given ? -1 : 0;
    }
    qb.window_set = 1;
    qb.window_screen = screen;
    qb.wx0 = x1 < x2 ? x1 : x2;
    qb.wx1 = x1 < x2 ? x2 : x1;
    qb.wy0 = y1 < y2 ? y1 : y2;
    qb.wy1 = y1 < y2 ? y2 : y1;
    qb_centre_cursor();
    return 0;
}

/* PMAP(value, n): 0 and 1 map a logical x or y to the viewport's pixels,
 * 2 and 3 a pixel back to logical coordinates. */
double ixqpmap(double value, int n)
{
    double vx, vy;
    if (!qb_ready())
        return 0;
    switch (n) {
    case 0: to_view(value, 0, &vx, &vy); return round_half_up(vx);
    case 1: to_view(0, value, &vx, &vy); return round_half_up(vy);
    case 2: return qb.window_set ? qb.wx0 + value / qb_scale_x() : value;
    case 3:
        if (!qb.window_set) return value;
        return qb.window_screen ? qb.wy0 + value / qb_scale_y() : qb.wy1 - value / qb_scale_y();
    default: return 0;
    }
}

/* POINT(x, y): the attribute there, -1 outside the viewport. */
int ixqpoint(double x, double y)
{
    int sx, sy;
    if (!qb_ready())
        return -1;
    qb_to_screen(x, y, &sx, &sy);
    return qb_in_view(sx, sy) ? qb_get_pixel(sx, sy) : -1;
}

/* POINT(n): the graphics cursor; 0 and 1 in pixels, 2 and 3 logical. */
double ixqpointn(int n)
{
    double vx, vy;
    if (!qb_ready())
        return 0;
    to_view(qb.last_x, qb.last_y, &vx, &vy);
    switch (n) {
    case 0: return round_half_up(vx);
    case 1: return round_half_up(vy);
    case 2: return qb.last_x;
    case 3: return qb.last_y;
    default: return 0;
    }
}
