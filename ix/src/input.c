/* input.c - input from the graphics windows: a pointer click (ixreqlo),
 * the pointer state (ixwptrq) and a typed line (ixreqst). */
#include <stdlib.h>
#include <string.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include "ix_state.h"

/* Waits for or samples the pointer and the keyboard on behalf of one window. Both pointer routines
   share the wait for a button press and report window coordinates, while the line reader
   alternates between redrawing its text and taking one key. Output is flushed before each wait, so
   the user sees the current state. */
#define TEXT_MAX 1023

/* Presses in other windows are taken from the queue and dropped. */
static void wait_for_press_in(IxWindow *w, XEvent *event)
{
    do
        ix_next_input_event(ButtonPressMask, event);
    while (event->xbutton.window != w->window);
}

int ixreqlo(int window, int echo, float *x, float *y)
{
    IxWindow *w = ix_window_numbered(window);
    Cursor cross = None;
    XEvent event;
    if (!w)
        return -1;
    if (echo) {
        cross = XCreateFontCursor(ix.display, XC_crosshair);
        XDefineCursor(ix.display, w->window, cross);
    }
    XFlush(ix.display);
    wait_for_press_in(w, &event);
    if (echo) {
        /* The window gives up the cursor before it is freed. */
        XUndefineCursor(ix.display, w->window);
        XFreeCursor(ix.display, cross);
    }
    if (x) *x = (float)event.xbutton.x;
    if (y) *y = (float)event.xbutton.y;
    return (int)event.xbutton.button;
}

static int held_buttons(unsigned state)
{
    return (state & Button1Mask ? 1 : 0) | (state & Button2Mask ? 2 : 0) | (state & Button3Mask ? 4 : 0);
}

int ixwptrq(float *x, float *y, float *buttons, int window, int mode)
{
    IxWindow *w = ix_window_numbered(window);
    Window root, child;
    int rx, ry, wx, wy, held;
    unsigned state;
    XEvent event;
    if (!w)
        return -1;
    if (mode == 0) {
        XFlush(ix.display);
        wait_for_press_in(w, &event);
        wx = event.xbutton.x;
        wy = event.xbutton.y;
        /* The event's state is that from just before the press, so the new button is added: button
           3 pressed while 1 is held gives 1 | 4 = 5. Wheel buttons, 4 and up, add nothing. */
        held = held_buttons(event.xbutton.state) | (event.xbutton.button <= 3 ? 1 << (event.xbutton.button - 1) : 0);
    } else {
        XQueryPointer(ix.display, w->window, &root, &child, &rx, &ry, &wx, &wy, &state);
        held = held_buttons(state);
    }
    if (x) *x = (float)wx;
    if (y) *y = (float)wy;
    if (buttons) *buttons = (float)held;
    /* A queried pointer may lie outside the window, even at negative coordinates; the result is
       then 0. */
    return wx >= 0 && wy >= 0 && wx < w->width && wy < w->height;
}

/* y is the baseline. *shown_width brings in the width of the text drawn last, which is erased
   first, and takes back the new one; without that, a rubbed-out character would stay visible. */
static void echo_text(IxWindow *w, int x, int y, const char *text, int *shown_width)
{
    Drawable d[2];
    XGCValues v;
    int i, n = ix_surfaces(w, d), len = (int)strlen(text);
    v.function = GXcopy;
    v.fill_style = FillSolid;
    v.font = ix.font->fid;
    v.foreground = ix_colour_pixel(ix.attr.background);
    XChangeGC(ix.display, w->gc, GCFunction | GCFillStyle | GCFont | GCForeground, &v);
    for (i = 0; i < n; i++)
        XFillRectangle(ix.display, d[i], w->gc, x, y - ix.font->ascent, (unsigned)*shown_width + 1,
                       (unsigned)(ix.font->ascent + ix.font->descent));
    XSetForeground(ix.display, w->gc, ix_colour_pixel(ix.attr.text_colour));
    for (i = 0; i < n; i++)
        XDrawString(ix.display, d[i], w->gc, x, y, text, len);
    *shown_width = XTextWidth(ix.font, text, len);
    XFlush(ix.display);
}

static int is_line_end(const char *key)
{
    return key[0] == '\r' || key[0] == '\n';
}

static int is_rubout(const char *key)
{
    /* The pair 1, 83 is how key_text reports the Delete key. */
    return key[0] == '\b' || key[0] == 127 || (key[0] == 1 && (unsigned char)key[1] == 83);
}

/* text must hold TEXT_MAX + 1 bytes, 1024. Returns the length without the line end, which is not
   stored. */
int ixreqst(int x, int y, char *text)
{
    IxWindow *w = ix_current_window();
    char key[33];
    int len = 0, shown = 0, k;
    if (!w || !text || !ix.font)
        return -1;
    text[0] = '\0';
    for (;;) {
        echo_text(w, x, y, text, &shown);
        ix_next_key(key, sizeof key);
        if (is_line_end(key))
            return len;
        if (is_rubout(key)) {
            if (len > 0)
                text[--len] = '\0';
            continue;
        }
        /* Keys starting with 1 are skipped whole; otherwise Up, sent as 1 and 72, would type an H. */
        for (k = 0; key[k] && key[0] != 1 && len < TEXT_MAX; k++)
            if ((unsigned char)key[k] >= 32)
                text[len++] = key[k];
        text[len] = '\0';
    }
}
