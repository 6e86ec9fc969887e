/* qb_image.c - GET and PUT of QuickBASIC's graphics screens, in its array
 * layout: the width times the bits per pixel of one plane, the height,
 * then every row as bytes, plane after plane in the 16-colour modes
 * (bit 7 the leftmost pixel), packed pixels in the others (mode 13 one
 * byte each).  In an INTEGER or LONG array the two header values are its
 * first two elements, so that A%(0) and A%(1) read as in QuickBASIC;
 * other arrays hold them as two 16-bit words.  An area off the screen or
 * an array too small is QuickBASIC's run-time error 5. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "qb_state.h"

typedef struct {
    unsigned char *bytes;
    long size;              /* bytes of the array from its start */
    int element, integer;   /* element size; integer elements */
} QbArray;

static void illegal_call(int line)
{
    qb_show();
    if (line > 0)
        fprintf(stderr, "Illegal function call in line %d\n", line);
    else
        fprintf(stderr, "Illegal function call\n");
    exit(1);
}

static int bits_per_pixel(void) { return qb.colours == 256 ? 8 : qb.colours == 4 ? 2 : 1; }
static int planes(void) { return qb.colours == 16 ? 4 : 1; }
static long row_bytes(int width) { return ((long)width * bits_per_pixel() + 7) / 8; }

static long header_bytes(const QbArray *a)
{
    return a->integer ? 2L * a->element : 4;
}

static void put_header(QbArray *a, int index, long value)
{
    unsigned char *at = a->bytes + (a->integer ? index * a->element : index * 2);
    int i, n = a->integer ? a->element : 2;
    for (i = 0; i < n; i++)     /* little-endian, like the C integer on PCs and here */
        at[i] = (unsigned char)(i < 4 ? (unsigned long)value >> (8 * i) : 0);
}

static long get_header(const QbArray *a, int index)
{
    const unsigned char *at = a->bytes + (a->integer ? index * a->element : index * 2);
    int n = a->integer ? (a->element > 4 ? 4 : a->element) : 2;
    long v = 0;
    int i;
    for (i = n - 1; i >= 0; i--)
        v = v << 8 | at[i];
    return v;
}

/* Screen corners of GET's or PUT's logical points, sorted. */
static void corners(int step1, double x1, double y1, int step2, double x2, double y2,
                    int *ax, int *ay, int *bx, int *by)
{
    int t;
    if (step1) { x1 += qb.last_x; y1 += qb.last_y; }
    if (step2) { x2 += x1; y2 += y1; }
    qb_to_screen(x1, y1, ax, ay);
    qb_to_screen(x2, y2, bx, by);
    if (*ax > *bx) { t = *ax; *ax = *bx; *bx = t; }
    if (*ay > *by) { t = *ay; *ay = *by; *by = t; }
    qb.last_x = x2;
    qb.last_y = y2;
}

int ixqget(int step1, double x1, double y1, int step2, double x2, double y2,
           void *array, long size, int element, int integer, int line)
{
    QbArray a;
    int ax, ay, bx, by, width, height, x, y, p;
    unsigned char *out;
    long per_row;
    if (!qb_ready())
        return -1;
    a.bytes = array; a.size = size; a.element = element; a.integer = integer;
    corners(step1, x1, y1, step2, x2, y2, &ax, &ay, &bx, &by);
    width = bx - ax + 1;
    height = by - ay + 1;
    per_row = row_bytes(width) * planes();
    if (ax < 0 || ay < 0 || bx >= qb.width || by >= qb.height || !array ||
        header_bytes(&a) + per_row * height > size)
        illegal_call(line);
    put_header(&a, 0, (long)width * bits_per_pixel());
    put_header(&a, 1, height);
    out = a.bytes + header_bytes(&a);
    memset(out, 0, (size_t)(per_row * height));
    for (y = 0; y < height; y++) {
        unsigned char *row = out + per_row * y;
        for (x = 0; x < width; x++) {
            int c = qb_get_pixel(ax + x, ay + y), bpp = bits_per_pixel();
            if (planes() == 4) {
                for (p = 0; p < 4; p++)
                    if (c >> p & 1)
                        row[row_bytes(width) * p + x / 8] |= (unsigned char)(0x80 >> (x % 8));
            } else {
                int bit = x * bpp;
                row[bit / 8] |= (unsigned char)(c << (8 - bpp - bit % 8));
            }
        }
    }
    return 0;
}

/* action: 0 PSET, 1 PRESET, 2 AND, 3 OR, 4 XOR */
int ixqput(int step, double x, double y, void *array, long size, int element, int integer,
           int action, int line)
{
    QbArray a;
    int sx, sy, width, height, i, k, p, bpp = bits_per_pixel(), mask = qb.colours - 1;
    const unsigned char *in;
    long per_row;
    if (!qb_ready())
        return -1;
    a.bytes = array; a.size = size; a.element = element; a.integer = integer;
    if (!array || size < header_bytes(&a))
        illegal_call(line);
    if (step) { x += qb.last_x; y += qb.last_y; }
    qb_to_screen(x, y, &sx, &sy);
    width = (int)(get_header(&a, 0) / bpp);
    height = (int)get_header(&a, 1);
    per_row = row_bytes(width) * planes();
    if (width < 1 || height < 1 || header_bytes(&a) + per_row * height > size ||
        sx < 0 || sy < 0 || sx + width > qb.width || sy + height > qb.height)
        illegal_call(line);
    in = a.bytes + header_bytes(&a);
    for (k = 0; k < height; k++) {
        const unsigned char *row = in + per_row * k;
        for (i = 0; i < width; i++) {
            int c = 0, old = qb_get_pixel(sx + i, sy + k);
            if (planes() == 4) {
                for (p = 0; p < 4; p++)
                    if (row[row_bytes(width) * p + i / 8] & (0x80 >> (i % 8)))
                        c |= 1 << p;
            } else {
                int bit = i * bpp;
                c = row[bit / 8] >> (8 - bpp - bit % 8) & mask;
            }
            switch (action) {
            case 0: break;
            case 1: c = ~c & mask; break;
            case 2: c &= old; break;
            case 3: c |= old; break;
            default: c ^= old; break;
            }
            qb_set_pixel(sx + i, sy + k, c);
        }
    }
    qb.last_x = x;
    qb.last_y = y;
    qb_show_soon();
    return 0;
}
