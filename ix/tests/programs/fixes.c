/* fixes.c - faults found by drawing with the library: SAVEGIF keeps the
 * BASIC colour numbers as the file's indexes, SET DMOD 0 draws solid
 * lines again, coordinates beyond 16 bits are clipped instead of wrapping,
 * a huge text scale stays harmless, and failures that used to be silent
 * are reported on standard error. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <gif_lib.h>
#include "ix.h"

/* Draws into one 200 by 100 window and checks the outcome in three ways: by reading a saved GIF
   back with giflib, by fetching the window's pixels into a shared array, and by searching the text
   the library wrote to standard error. A failed check prints its label and raises the shared
   counter, which decides the exit status. The order of the tests matters: the one about error
   reports closes the window, so the drawing tests have to run before it. */
static int failures;

static void expect(const char *what, int ok)
{
    if (!ok) {
        printf("%s\n", what);
        failures++;
    }
}

static int picture[2 + 200 * 100];

static unsigned pixel(int x, int y)
{
    /* Two header ints come before the pixels, which follow row by row: (150, 80) is element 2 + 80
       * 200 + 150 = 16152. The mask keeps the 24 colour bits. */
    return (unsigned)picture[2 + y * 200 + x] & 0xFFFFFF;
}

static void gif_indexes_are_colour_numbers(void)
{
    GifFileType *gif;
    int error;
    ixsetbg(0);
    ixclrwi();
    ixsetfs(1, 1);
    ixsetfc(9);
    ixbox(0, 9, 0, 9, 1);
    ixsetfc(4);
    ixbox(20, 29, 0, 9, 1);
    expect("saving numbers.gif", ixdogif("numbers.gif") == 0);
    gif = DGifOpenFileName("numbers.gif", &error);
    /* DGifSlurp loads the image that the checks below look into; the && keeps it from being handed
       a NULL gif. */
    expect("reading numbers.gif", gif && DGifSlurp(gif) == GIF_OK && gif->SColorMap);
    if (gif && gif->SColorMap && gif->ImageCount > 0) {
        GifByteType *bits = gif->SavedImages[0].RasterBits;
        GifColorType c = gif->SColorMap->Colors[9];
        expect("colour 9 has index 9", bits[5 * 200 + 5] == 9);
        expect("colour 4 has index 4", bits[5 * 200 + 25] == 4);
        expect("colour 0 has index 0", bits[50 * 200 + 100] == 0);
        expect("entry 9 is light blue", c.Red == 0x55 && c.Green == 0x55 && c.Blue == 0xFF);
    }
    if (gif)
        DGifCloseFile(gif, &error);
}

static void dash_zero_is_solid(void)
{
    short dashes[2] = {2, 2};
    int x, gaps = 0;
    ixclrwi();
    /* Real dashes are set first, so that the zero has something to undo. */
    ixsetls(2, dashes);
    dashes[0] = 0;
    expect("ixsetls(1, {0})", ixsetls(1, dashes) == 0);
    ixsetfc(15);
    ixsetlc(15);
    ixbox(10, 150, 40, 40, 2);
    ixpicget(0, 0, 200, 100, picture);
    for (x = 10; x <= 150; x++)
        gaps += pixel(x, 40) != 0xFFFFFF;
    expect("the line after DMOD 0 is solid", gaps == 0);
}

static void far_coordinates_clip(void)
{
    ixclrwi();
    ixsetfc(2);
    /* Cut to signed 16 bits, 100150 would turn into -30922 and 50100 into -15436, and the box
       would run left and up, missing (150, 80). */
    ixbox(100, 100150, 50, 50100, 1);
    ixpset(70000, 70000, 14);
    ixpicget(0, 0, 200, 100, picture);
    expect("the far box covers (150, 80)", pixel(150, 80) == 0x00AA00);
    expect("nothing left of the box", pixel(50, 80) == 0);
    /* 70000 - 65536 = 4464, so this looks at (64, 64), where a wrapped point folded into the
       window would land. */
    expect("the far point does not wrap", pixel(4464 % 200, 4464 % 100) != 0xFFFF55);
    ixsetlc(14);
    expect("a huge circle", ixcirc(100, 50, 400000, 0., 6.2832, 1.) == 0);
    expect("huge text", ixtext(0, 10, 10, 0., 1000., "x") == 0);
    ixupdwi(1);
}

static int holds(const char *text, const char *part)
{
    return strstr(text, part) != NULL;
}

static void silent_failures_are_reported(void)
{
    static char said[4096];
    FILE *f = fopen("corrupt.gif", "w"), *log;
    size_t n;
    fputs("GIF89a not really", f);
    fclose(f);
    ixldgif(0, 0, "missing.gif", 0, -1);
    ixldgif(0, 0, "corrupt.gif", 0, -1);
    ixdogif("no-such-folder/shot.gif");
    ixclswi(-1);
    ixline(0, NULL);
    ixpset(1, 1, 1);
    ixupdwi(1);
    fflush(stderr);
    log = fopen("errors.txt", "r");
    /* One byte is left for the terminator. Without a log the text stays empty, so the checks that
       look for a message fail. */
    n = log ? fread(said, 1, sizeof said - 1, log) : 0;
    said[n] = '\0';
    expect("XWINDOW without SCREEN", holds(said, "ix: a window needs the display"));
    expect("missing GIF", holds(said, "ix: cannot read the GIF file missing.gif"));
    expect("corrupt GIF", holds(said, "ix: cannot read the GIF file corrupt.gif"));
    expect("unwritable GIF", holds(said, "ix: cannot write the GIF file no-such-folder/shot.gif"));
    expect("drawing after close", holds(said, "ix: the window is closed"));
    /* The second search starts one character after the first hit; the && stops before strstr's
       NULL is used when there is none. */
    expect("said once", holds(said, "closed") && !holds(strstr(said, "closed") + 1, "closed"));
    expect("no X errors", !holds(said, "X request"));
    if (failures)
        printf("standard error was:\n%s", said);
}

/* GET and PUT of a QuickBASIC screen refuse what does not fit. */
static void quickbasic_images_fit(void)
{
    static int small[4], big[32];
    ixqscreen(13);
    expect("GET into a small array", ixqget(0, 0, 0, 0, 9, 9, small, (long)sizeof small, 4, 1) == -1);
    expect("GET off the screen", ixqget(0, 0, -1, 0, 5, 5, big, (long)sizeof big, 4, 1) == -1);
    expect("GET that fits", ixqget(0, 0, 0, 0, 7, 7, big, (long)sizeof big, 4, 1) == 0);
    /* 8 pixels of 8 bits make 64, and there are 8 rows. */
    expect("its header", big[0] == 64 && big[1] == 8);
    expect("PUT off the screen", ixqput(0, 315, 0, big, (long)sizeof big, 4, 1, 4) == -1);
    expect("PUT of a short array", ixqput(0, 0, 0, big, 40, 4, 1, 4) == -1);
    expect("PUT that fits", ixqput(0, 0, 0, big, (long)sizeof big, 4, 1, 4) == 0);
    ixqscreen(0);
}

int main(void)
{
    /* Redirected before the first library call, so that the report about the window opened too
       early, just below, lands in the file too. */
    if (!freopen("errors.txt", "w", stderr))
        return 1;
    ixopnwi(0, 0, 200, 100, "early", 0);
    if (ixopnds("") != 0 || ixopnwi(0, 0, 200, 100, "fixes", 0) != 1) {
        printf("no window\n");
        return 1;
    }
    gif_indexes_are_colour_numbers();
    dash_zero_is_solid();
    far_coordinates_clip();
    silent_failures_are_reported();
    quickbasic_images_fit();
    return failures ? 1 : 0;
}
