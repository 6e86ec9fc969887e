/* qb_draw.c - QuickBASIC's drawing statements on the graphics screen:
 * PSET, PRESET, LINE (with boxes and a style mask), CIRCLE (arcs, radii
 * and aspect) and PAINT (flood fill, also with a tile pattern).  STEP
 * makes a point relative to the graphics cursor, which every statement
 * leaves at its last point. */
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include "qb_state.h"

#define TWO_PI 6.283185307179586

static int colour_or(int colour, int otherwise)
{
    return colour < 0 ? otherwise : colour;
}

/* The logical point of a statement: STEP adds the cursor. */
static void resolve(int step, double *x, double *y)
{
    if (step) {
        *x += qb.last_x;
        *y += qb.last_y;
    }
}

int ixqpset(int step, double x, double y, int colour, int preset)
{
    int sx, sy;
    if (!qb_ready())
        return -1;
    resolve(step, &x, &y);
    qb_to_screen(x, y, &sx, &sy);
    qb_set_pixel(sx, sy, colour_or(colour, preset ? qb.background : qb.foreground));
    qb.last_x = x;
    qb.last_y = y;
    qb_show_soon();
    return 0;
}

/* A line of screen pixels; the style's bits go round, the top bit first,
 * one per pixel, drawn or not. */
static void draw_line(int x1, int y1, int x2, int y2, int colour, unsigned *style)
{
    int dx, dy, sx, sy, err, e2;
    if (!ix_clip_segment(&x1, &y1, &x2, &y2))
        return;
    dx = abs(x2 - x1);
    dy = -abs(y2 - y1);
    sx = x1 < x2 ? 1 : -1;
    sy = y1 < y2 ? 1 : -1;
    err = dx + dy;
    for (;;) {
        if (*style & 0x8000)
            qb_set_pixel(x1, y1, colour);
        *style = ((*style << 1) | (*style >> 15)) & 0xFFFF;
        if (x1 == x2 && y1 == y2)
            break;
        e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

static void fill_box(int x1, int y1, int x2, int y2, int colour)
{
    int x, y;
    x1 = ix_clamp_coord(x1); x2 = ix_clamp_coord(x2);
    y1 = ix_clamp_coord(y1); y2 = ix_clamp_coord(y2);
    if (x1 > x2) { x = x1; x1 = x2; x2 = x; }
    if (y1 > y2) { y = y1; y1 = y2; y2 = y; }
    if (x1 < qb.view_x0) x1 = qb.view_x0;
    if (y1 < qb.view_y0) y1 = qb.view_y0;
    if (x2 > qb.view_x1) x2 = qb.view_x1;
    if (y2 > qb.view_y1) y2 = qb.view_y1;
    for (y = y1; y <= y2; y++)
        for (x = x1; x <= x2; x++)
            qb_set_pixel(x, y, colour);
}

/* LINE [[STEP] (x1, y1)]-[STEP] (x2, y2)[, colour[, B | BF[, style]]]:
 * `from` 0 starts at the cursor; box 1 = B, 2 = BF; style -1 = solid. */
int ixqline(int from, int step1, double x1, double y1, int step2, double x2, double y2,
            int colour, int box, int style)
{
    int ax, ay, bx, by, c;
    unsigned bits = style == -1 ? 0xFFFF : (unsigned)style & 0xFFFF;
    if (!qb_ready())
        return -1;
    if (!from) {
        x1 = qb.last_x;
        y1 = qb.last_y;
    } else {
        resolve(step1, &x1, &y1);
    }
    if (step2) {
        x2 += x1;
        y2 += y1;
    }
    c = colour_or(colour, qb.foreground);
    qb_to_screen(x1, y1, &ax, &ay);
    qb_to_screen(x2, y2, &bx, &by);
    if (box == 2) {
        fill_box(ax, ay, bx, by, c);
    } else if (box == 1) {
        draw_line(ax, ay, bx, ay, c, &bits);
        draw_line(bx, ay, bx, by, c, &bits);
        draw_line(bx, by, ax, by, c, &bits);
        draw_line(ax, by, ax, ay, c, &bits);
    } else {
        draw_line(ax, ay, bx, by, c, &bits);
    }
    qb.last_x = x2;
    qb.last_y = y2;
    qb_show_soon();
    return 0;
}

/* CIRCLE [STEP] (x, y), r[, colour[, start[, end[, aspect]]]]; `given`
 * bits: 1 start, 2 end, 4 aspect. */
int ixqcirc(int step, double x, double y, double radius, int colour, double start, double end,
            double aspect, int given)
{
    int cx, cy, c, i, steps, px = 0, py = 0, ex, ey;
    double rx, ry, r, a1, a2, span;
    unsigned solid = 0xFFFF;
    if (!qb_ready())
        return -1;
    resolve(step, &x, &y);
    qb_to_screen(x, y, &cx, &cy);
    c = colour_or(colour, qb.foreground);
    if (!(given & 4))
        aspect = 4.0 / 3.0 * qb.height / qb.width;
    r = fabs(radius * qb_scale_x());
    qb.last_x = x;
    qb.last_y = y;
    if (!(aspect > 0) || aspect > 1e6)
        aspect = 1;
    if (!(r < 4 * IX_COORD_LIMIT) || !(start == start) || !(end == end))
        return 0;           /* nothing that could show, or not a number */
    if (aspect < 1) { rx = r; ry = r * aspect; }
    else { rx = r / aspect; ry = r; }
    a1 = given & 1 ? fabs(start) : 0;
    a2 = given & 2 ? fabs(end) : TWO_PI;
    /* QuickBASIC takes -2 pi to 2 pi; programs write 6.2832 for 2 pi */
    if (a1 > TWO_PI + 1e-3 || a2 > TWO_PI + 1e-3)
        return -1;
    span = a2 >= a1 ? a2 - a1 : a2 + TWO_PI - a1;
    if (span == 0)
        span = TWO_PI;
    steps = (int)(span * (rx > ry ? rx : ry)) + 8;
    for (i = 0; i <= steps; i++) {
        double a = a1 + span * i / steps;
        int qx = cx + (int)floor(rx * cos(a) + 0.5), qy = cy - (int)floor(ry * sin(a) + 0.5);
        if (i == 0)
            qb_set_pixel(qx, qy, c);
        else
            draw_line(px, py, qx, qy, c, &solid);
        px = qx;
        py = qy;
    }
    if ((given & 1) && start < 0) {
        ex = cx + (int)floor(rx * cos(a1) + 0.5);
        ey = cy - (int)floor(ry * sin(a1) + 0.5);
        draw_line(cx, cy, ex, ey, c, &solid);
    }
    if ((given & 2) && end < 0) {
        ex = cx + (int)floor(rx * cos(a2) + 0.5);
        ey = cy - (int)floor(ry * sin(a2) + 0.5);
        draw_line(cx, cy, ex, ey, c, &solid);
    }
    qb_show_soon();
    return 0;
}

/* The colour a tile gives pixel (x, y): the tile string holds one byte
 * per row (8 pixels) in the 2-colour modes, and one byte per plane in
 * the 16-colour ones; mode 13 takes 8 bits per pixel; mode 1, 2 bits.
 * The length is at least 1. */
static int tile_colour(const unsigned char *tile, int length, int x, int y)
{
    int planes = qb.colours == 16 ? 4 : 1, row, bit = 7 - (x & 7), c = 0, p;
    if (qb.colours == 256) {
        /* rows of 8 pixels, a byte each */
        int rows = length / 8 > 0 ? length / 8 : 1, at = (y % rows) * 8 + (x & 7);
        return at < length ? tile[at] : 0;
    }
    if (qb.colours == 4) {
        row = y % length;
        return (tile[row] >> ((3 - (x & 3)) * 2)) & 3;
    }
    /* a translated CHR$(0) ends the string: the planes missing from its
     * last row are 0 */
    row = y % ((length + planes - 1) / planes);
    for (p = 0; p < planes && row * planes + p < length; p++)
        if (tile[row * planes + p] >> bit & 1)
            c |= 1 << p;
    return c;
}

/* PAINT [STEP] (x, y)[, colour | tile$[, border]]: every pixel reached
 * from (x, y) without crossing the border colour is painted. */
int ixqpaint(int step, double x, double y, int colour, char *tile, int border)
{
    int sx, sy, top = 0, n, c;
    int tile_length = tile ? (int)strlen(tile) : 0;
    unsigned char *seen;
    int *stack;
    if (!qb_ready())
        return -1;
    resolve(step, &x, &y);
    qb.last_x = x;
    qb.last_y = y;
    qb_to_screen(x, y, &sx, &sy);
    c = colour_or(colour, qb.foreground);
    border = colour_or(border, tile_length ? qb.foreground : c);
    if (!qb_in_view(sx, sy) || qb_get_pixel(sx, sy) == border)
        return 0;
    n = qb.width * qb.height;
    seen = calloc((size_t)n, 1);
    stack = malloc(sizeof *stack * (size_t)n);
    if (!seen || !stack) {
        free(seen);
        free(stack);
        return -1;
    }
    stack[top++] = sy * qb.width + sx;
    seen[sy * qb.width + sx] = 1;
    while (top > 0) {
        int at = stack[--top], px = at % qb.width, py = at / qb.width, k;
        static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        qb_set_pixel(px, py, tile_length ? tile_colour((const unsigned char *)tile, tile_length, px, py) : c);
        for (k = 0; k < 4; k++) {
            int nx = px + dx[k], ny = py + dy[k], next = ny * qb.width + nx;
            if (!qb_in_view(nx, ny) || seen[next] || qb_get_pixel(nx, ny) == border)
                continue;
            seen[next] = 1;
            stack[top++] = next;
        }
    }
    free(seen);
    free(stack);
    qb_show_soon();
    return 0;
}
