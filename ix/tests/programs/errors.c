/* errors.c - every routine called too early, with a bad window number or
 * with a bad value returns its error value and changes nothing; attribute
 * routines work before any window.  Needs a display for its later parts. */
#include <stdio.h>
#include <X11/cursorfont.h>
#include "ix.h"

/* Calls the library's routines in one state after another and compares each result with the value
   expected: without a display, with a display but no window, with two windows, and after closing
   them. The library keeps its state between the groups, so their order in main is part of the
   test. Mismatches are printed and counted here, and any of them makes the exit status 1. */
static int failures;

static void expect(const char *call, int got, int want)
{
    if (got != want) {
        printf("%s gave %d, want %d\n", call, got, want);
        failures++;
    }
}
/* The # operator turns the call into its source text, so a report shows the very call that failed;
   the call itself runs once. */
#define EXPECT(call, want) expect(#call, (call), (want))

static short points[3][2] = {{1, 1}, {9, 1}, {5, 9}};
/* The zero length makes this pattern invalid, as X dashes must not be zero. With a count of 0 the
   same array is accepted. */
static short dashes[2] = {0, 3};
/* Room for 4 by 4 pixels and two more ints. The second array is never filled, so ixpicput must
   refuse its zeros. */
static int picture[2 + 16], not_a_picture[2 + 16];
static char text[1024];
static float f;

/* Runs three times: before the display is opened, before the first window, and after the last one
   is closed. An expectation added here must hold in all three states. */
static void calls_needing_a_window(void)
{
    EXPECT(ixupdwi(0), -1);
    EXPECT(ixclrwi(), -1);
    EXPECT(ixselwi(1), -1);
    EXPECT(ixclswi(-1), -1);
    EXPECT(ixtitle("t", -1), -1);
    EXPECT(ixcursor(XC_crosshair), -1);
    EXPECT(ixgetge(-1, &f, &f, &f, &f), -1);
    EXPECT(ixwarp(1, 1), -1);
    EXPECT(ixclip1(0, 0, 0, 9, 9), -1);
    EXPECT(ixnocli(0), -1);
    EXPECT(ixline(3, points), -1);
    EXPECT(ixmarke(3, points), -1);
    EXPECT(ixflare(3, points), -1);
    EXPECT(ixbox(0, 9, 0, 9, 1), -1);
    EXPECT(ixpset(1, 1, -1), -1);
    EXPECT(ixcirc(5, 5, 3, 0., 6.2832, 1.), -1);
    EXPECT(ixtext(0, 1, 1, 0., 1., "x"), -1);
    EXPECT(ixreqlo(1, 0, &f, &f), -1);
    EXPECT(ixwptrq(&f, &f, &f, 1, 1), -1);
    EXPECT(ixreqst(0, 0, text), -1);
    EXPECT(ixdogif("never.gif"), -1);
    EXPECT(ixldgif(0, 0, "never.gif", 0, -1), -1);
    EXPECT(ixpicget(0, 0, 4, 4, picture), -1);
    EXPECT(ixpicput(0, 0, picture, 4, 4, 0, 0, 4, 4), -1);
    EXPECT(ixpicanim(0, 0, picture, 4, 4, 0, 0, 4, 4), -1);
}

static void attributes_without_display(void)
{
    int r, g, b;
    EXPECT(ixopnwi(0, 0, 50, 50, "early", 0), -1);
    EXPECT(ixsettf(1, "fixed"), -1);
    EXPECT(ixsetlc(4), 0);
    EXPECT(ixsetlc(256), -1);
    EXPECT(ixsetfc(-1), -1);
    EXPECT(ixsetln(3), 0);
    EXPECT(ixsetln(-2), -1);
    EXPECT(ixsetls(11, dashes), -1);
    EXPECT(ixsetls(2, dashes), -1);
    EXPECT(ixsetls(0, dashes), 0);
    EXPECT(ixsetfs(4, 0), -1);
    EXPECT(ixsetmts(6, 3), -1);
    EXPECT(ixsetms(0, 5, points), 0);
    EXPECT(ixsetta(4, 0), -1);
    EXPECT(ixdrmde(2), -1);
    EXPECT(ixsetbg(0), 0);
    EXPECT(ixsetco(4, 256, 0, 0), -1);
    EXPECT(ixsetco(300, 0, 0, 0), -1);
    /* Entry 4 must still have its starting colour after the refused ixsetco with 256. The three
       parts are joined for one comparison: 1, 2, 3 become 0x010203. */
    EXPECT(ixgetcol(4, &r, &g, &b), 0);
    EXPECT(r << 16 | g << 8 | b, 0xAA0000);
    EXPECT(ixsetco(4, 1, 2, 3), 0);
    EXPECT(ixgetcol(4, &r, &g, &b), 0);
    EXPECT(r << 16 | g << 8 | b, 0x010203);
}

static void gif_files_without_display(void)
{
    /* Starting from 7 shows that gifinfo itself clears the values on failure; the OR is 0 only if
       all three are. */
    short info[3] = {7, 7, 7};
    EXPECT(gifinfo("never.gif", info), -1);
    EXPECT(info[0] | info[1] | info[2], 0);
}

static void fonts(void)
{
    /* A font that is not found gives 1, unlike the -1 expected before the display is open. */
    EXPECT(ixsettf(1, "-no-such-font-*"), 1);
    EXPECT(ixsettf(1, "fixed"), 0);
}

/* Only windows 1 and 2 are open here. The negative case is -2, because -1 is accepted elsewhere as
   a window argument, as in ixclswi(-1). */
static void bad_window_numbers(void)
{
    EXPECT(ixselwi(3), -1);
    EXPECT(ixselwi(17), -1);
    EXPECT(ixselwi(-2), -1);
    EXPECT(ixclswi(5), -1);
    EXPECT(ixtitle("t", 9), -1);
    EXPECT(ixclip1(7, 0, 0, 9, 9), -1);
    EXPECT(ixnocli(99), -1);
    EXPECT(ixgetge(4, &f, &f, &f, &f), -1);
    EXPECT(ixreqlo(8, 0, &f, &f), -1);
    EXPECT(ixwptrq(&f, &f, &f, 8, 1), -1);
}

static void bad_values_with_a_window(void)
{
    short info[3];
    EXPECT(ixcursor(-2), -1);
    EXPECT(ixcursor(XC_crosshair), 0);
    EXPECT(ixcursor(-1), 0);
    EXPECT(ixtext(0, 1, 1, 0., 0., "x"), -1);
    EXPECT(ixline(0, points), -1);
    EXPECT(ixpset(1, 1, 999), -1);
    EXPECT(ixpicput(0, 0, not_a_picture, 4, 4, 0, 0, 4, 4), -1);
    /* Fills picture, so the two calls after it are refused for their last four arguments and not
       for an empty picture. */
    EXPECT(ixpicget(0, 0, 4, 4, picture), 0);
    EXPECT(ixpicput(0, 0, picture, 4, 4, 4, 0, 4, 4), -1);
    EXPECT(ixpicput(0, 0, picture, 4, 4, 0, 0, 0, 4), -1);
    /* Creates one.gif, which the next two calls need. */
    EXPECT(ixdogif("one.gif"), 0);
    EXPECT(gifinfo("one.gif", info), 0);
    EXPECT(ixldgif(0, 0, "one.gif", 1, -1), -1);
    EXPECT(ixldgif(0, 0, "never.gif", 0, -1), -1);
}

static void closing_windows(void)
{
    EXPECT(ixclswi(2), 0);
    EXPECT(ixselwi(2), -1);
    /* Window 2 was opened last and so was current; closing it must have made window 1 current. */
    EXPECT(ixselwi(0), 1);
    EXPECT(ixclswi(-1), 0);
    EXPECT(ixline(3, points), -1);
    /* The display is open and slots are free, so only the zero width can cause the refusal. */
    EXPECT(ixopnwi(0, 0, 0, 50, "empty", 0), -1);
}

int main(void)
{
    attributes_without_display();
    gif_files_without_display();
    calls_needing_a_window();
    /* The groups above expect failures for lack of a display, so they must run before this call. */
    if (ixopnds("") != 0) {
        printf("no display to go on with\n");
        return 1;
    }
    calls_needing_a_window();
    fonts();
    EXPECT(ixopnwi(0, 0, 60, 40, "one", 0), 1);
    EXPECT(ixopnwi(70, 0, 60, 40, "two", 0), 2);
    bad_window_numbers();
    bad_values_with_a_window();
    closing_windows();
    calls_needing_a_window();
    return failures ? 1 : 0;
}
