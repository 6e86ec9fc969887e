/* colour.c - the palette and the conversion between 0xRRGGBB colours and
 * pixels of the display.  True-colour displays are computed from the
 * visual's masks; other visuals ask the server and remember the answers. */
#include <X11/Xutil.h>
#include "ix_state.h"

#define CACHE_SIZE 4096
/* One slot per hash value: a colliding key simply replaces the entry. The used flag is needed
   because a zeroed slot would otherwise pass for a cached black or pixel 0. */
typedef struct { int used; unsigned rgb; unsigned long pixel; } CacheEntry;
static CacheEntry by_rgb[CACHE_SIZE], by_pixel[CACHE_SIZE];

static int true_colour(void)
{
    return ix.visual->class == TrueColor;
}

/* Position of the lowest set bit, such as 8 for 0xFF00. The test for a zero mask keeps the loop
   from running forever. */
static int mask_shift(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) { mask >>= 1; s++; }
    return s;
}

static int mask_bits(unsigned long mask)
{
    int b = 0;
    for (; mask; mask >>= 1) b += (int)(mask & 1);
    return b;
}

/* Scales an 8-bit component to the width of the mask. With the 5-bit mask 0xF800, 200 becomes 200
   >> 3 = 25 and then 25 << 11 = 0xC800. */
static unsigned long component_to_mask(unsigned c, unsigned long mask)
{
    int bits = mask_bits(mask);
    unsigned long v = bits >= 8 ? (unsigned long)c << (bits - 8) : c >> (8 - bits);
    return (v << mask_shift(mask)) & mask;
}

/* The way back, rounded to the nearest value of 0 to 255: 25 of 31 gives (25 * 255 + 15) / 31 =
   206, so the 200 that went in isn't restored exactly. An empty mask gives 0 instead of a division
   by zero. */
static unsigned component_from_mask(unsigned long pixel, unsigned long mask)
{
    int bits = mask_bits(mask);
    unsigned long v = (pixel & mask) >> mask_shift(mask);
    unsigned long top = (1UL << bits) - 1;
    return top ? (unsigned)((v * 255 + top / 2) / top) : 0;
}

static unsigned hash(unsigned long key)
{
    return (unsigned)((key * 2654435761UL) >> 8) % CACHE_SIZE;
}

/* A full colour map: the cell of the nearest colour there. */
static unsigned long nearest_cell(unsigned rgb)
{
    XColor cells[256];
    int i, n = ix.visual->map_entries < 256 ? ix.visual->map_entries : 256;
    long best = -1, best_distance = 0;
    for (i = 0; i < n; i++)
        cells[i].pixel = (unsigned long)i;
    XQueryColors(ix.display, ix.colormap, cells, n);
    for (i = 0; i < n; i++) {
        /* The server reports 16-bit components; the shift brings them down to the 8 bits of rgb. */
        long dr = (long)(rgb >> 16 & 0xFF) - (cells[i].red >> 8);
        long dg = (long)(rgb >> 8 & 0xFF) - (cells[i].green >> 8);
        long db = (long)(rgb & 0xFF) - (cells[i].blue >> 8);
        long d = dr * dr + dg * dg + db * db;
        /* Strictly less, so the lowest-numbered cell wins a tie. */
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best < 0 ? BlackPixel(ix.display, ix.screen) : (unsigned long)best;
}

static unsigned long allocate_rgb(unsigned rgb)
{
    XColor c;
    /* Multiplying by 257 repeats the byte, so 0xFF becomes the full 0xFFFF and 0 stays 0. */
    c.red = (unsigned short)(((rgb >> 16) & 0xFF) * 257);
    c.green = (unsigned short)(((rgb >> 8) & 0xFF) * 257);
    c.blue = (unsigned short)((rgb & 0xFF) * 257);
    c.flags = DoRed | DoGreen | DoBlue;
    if (XAllocColor(ix.display, ix.colormap, &c))
        return c.pixel;
    return nearest_cell(rgb);
}

unsigned long ix_rgb_pixel(unsigned rgb)
{
    CacheEntry *e;
    if (true_colour())
        return component_to_mask(rgb >> 16 & 0xFF, ix.visual->red_mask)
             | component_to_mask(rgb >> 8 & 0xFF, ix.visual->green_mask)
             | component_to_mask(rgb & 0xFF, ix.visual->blue_mask);
    e = &by_rgb[hash(rgb)];
    /* The server is asked only on a miss, which saves a round trip for each repeated colour. */
    if (!e->used || e->rgb != rgb) {
        e->used = 1;
        e->rgb = rgb;
        e->pixel = allocate_rgb(rgb);
    }
    return e->pixel;
}

unsigned ix_pixel_rgb(unsigned long pixel)
{
    CacheEntry *e;
    XColor c;
    if (true_colour())
        return component_from_mask(pixel, ix.visual->red_mask) << 16
             | component_from_mask(pixel, ix.visual->green_mask) << 8
             | component_from_mask(pixel, ix.visual->blue_mask);
    e = &by_pixel[hash(pixel)];
    if (!e->used || e->pixel != pixel) {
        c.pixel = pixel;
        XQueryColor(ix.display, ix.colormap, &c);
        e->used = 1;
        e->pixel = pixel;
        e->rgb = (unsigned)(c.red >> 8) << 16 | (unsigned)(c.green >> 8) << 8 | (unsigned)(c.blue >> 8);
    }
    return e->rgb;
}

/* Works out the pixel on first use, so palette entries can be set before a display is open. The
   index isn't checked here: callers must pass a valid colour number. */
unsigned long ix_colour_pixel(int colour)
{
    IxColour *p = &ix.palette[colour];
    if (!p->has_pixel) {
        p->pixel = ix_rgb_pixel(p->rgb);
        p->has_pixel = 1;
    }
    return p->pixel;
}

static int valid_component(int c)
{
    return c >= 0 && c <= 255;
}

int ixsetco(int colour, int red, int green, int blue)
{
    /* Everything is checked before the first store, so a refused call leaves the entry whole. */
    if (!ix_valid_colour(colour) || !valid_component(red) || !valid_component(green) || !valid_component(blue))
        return -1;
    ix.palette[colour].rgb = (unsigned)red << 16 | (unsigned)green << 8 | (unsigned)blue;
    /* Makes ix_colour_pixel convert again; without this, drawing would go on with the old colour. */
    ix.palette[colour].has_pixel = 0;
    return 0;
}

int ixgetcol(int colour, int *red, int *green, int *blue)
{
    unsigned rgb;
    if (!ix_valid_colour(colour))
        return -1;
    rgb = ix.palette[colour].rgb;
    if (red) *red = (int)(rgb >> 16 & 0xFF);
    if (green) *green = (int)(rgb >> 8 & 0xFF);
    if (blue) *blue = (int)(rgb & 0xFF);
    return 0;
}
