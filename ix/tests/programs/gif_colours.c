/* gif_colours.c - a window of more than 256 colours is saved as a GIF
 * with a reduced colour table of 256 entries whose colours stay close to
 * the window's, and the file draws back at its place. */
#include <stdio.h>
#include <stdlib.h>
#include "ix.h"

/* Paints 512 small boxes in as many colours, saves the window as a GIF, clears it, loads the file
   and compares one pixel of each box with the colour it was painted in. Painting and checking both
   work out colour and place from the box number, so a change to the layout must be made in both. */
#define BANDS 512
#define TOLERANCE 40

static int failures;

static void expect(const char *what, int ok)
{
    if (!ok) {
        printf("%s\n", what);
        failures++;
    }
}

static unsigned band_colour(int i)
{
    /* Three base-8 digits of i, times 32: 100 gives 128, 128, 32. */
    return (unsigned)(i % 8 * 32) << 16 | (unsigned)(i / 8 % 8 * 32) << 8 | (unsigned)(i / 64 * 32);
}

static int close_to(unsigned a, unsigned b)
{
    int shift;
    for (shift = 0; shift < 24; shift += 8)
        if (abs((int)(a >> shift & 0xFF) - (int)(b >> shift & 0xFF)) > TOLERANCE)
            return 0;
    return 1;
}

static void draw_bands(void)
{
    int i;
    for (i = 0; i < BANDS; i++) {
        unsigned c = band_colour(i);
        /* Colour number 20 is redefined for each box, so the box must be drawn before the next
           round. */
        ixsetco(20, (int)(c >> 16), (int)(c >> 8 & 0xFF), (int)(c & 0xFF));
        ixsetlc(20);
        ixbox(i % 32 * 4, i % 32 * 4 + 3, i / 32 * 4, i / 32 * 4 + 3, 2);
    }
}

static void check_bands(void)
{
    static int picture[2 + 128 * 64];
    int i, far = 0;
    unsigned got;
    expect("ixpicget", ixpicget(0, 0, 128, 64, picture) == 0);
    for (i = 0; i < BANDS; i++) {
        /* Top left pixel of the box: for 100 that is (16, 12), element 1554. */
        got = (unsigned)picture[2 + (i / 32 * 4) * 128 + i % 32 * 4];
        far += !close_to(got, band_colour(i));
    }
    if (far) {
        printf("%d of %d colours drawn back far from the window's\n", far, BANDS);
        failures++;
    }
}

int main(void)
{
    short info[3];
    if (ixopnds("") != 0 || ixopnwi(0, 0, 128, 64, "colours", 0) != 1)
        return 1;
    ixsetfs(1, 1);
    draw_bands();
    expect("ixdogif", ixdogif("colours.gif") == 0);
    expect("gifinfo", gifinfo("colours.gif", info) == 0);
    expect("size and table", info[0] == 128 && info[1] == 64 && info[2] == 256);
    ixclrwi();
    expect("ixldgif", ixldgif(0, 0, "colours.gif", 0, -1) == 0);
    check_bands();
    return failures ? 1 : 0;
}
