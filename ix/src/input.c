/* input.c - input from the graphics windows: a pointer click (ixreqlo),
 * the pointer state (ixwptrq), a typed line (ixreqst) and single keys
 * (INKEY_S, for programs translated without the terminal keyboard code). */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/cursorfont.h>
#include "ix_state.h"

#define TEXT_MAX 1023
#define CTRL_C 3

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
        held = held_buttons(event.xbutton.state) | (event.xbutton.button <= 3 ? 1 << (event.xbutton.button - 1) : 0);
    } else {
        XQueryPointer(ix.display, w->window, &root, &child, &rx, &ry, &wx, &wy, &state);
        held = held_buttons(state);
    }
    if (x) *x = (float)wx;
    if (y) *y = (float)wy;
    if (buttons) *buttons = (float)held;
    return wx >= 0 && wy >= 0 && wx < w->width && wy < w->height;
}

/* Keys without a character, as the terminal INKEY$ reports them:
 * the character 1 and the key's PC scan code. */
static const struct { KeySym key; unsigned char code; } special_keys[] = {
    {XK_F1, 59}, {XK_F2, 60}, {XK_F3, 61}, {XK_F4, 62}, {XK_F5, 63}, {XK_F6, 64},
    {XK_F7, 65}, {XK_F8, 66}, {XK_F9, 67}, {XK_F10, 68}, {XK_F11, 133}, {XK_F12, 134},
    {XK_Insert, 82}, {XK_Home, 71}, {XK_Prior, 73}, {XK_Delete, 83}, {XK_End, 79}, {XK_Next, 81},
    {XK_Up, 72}, {XK_Left, 75}, {XK_Down, 80}, {XK_Right, 77},
    {XK_KP_Insert, 82}, {XK_KP_Home, 71}, {XK_KP_Prior, 73}, {XK_KP_Delete, 83}, {XK_KP_End, 79},
    {XK_KP_Next, 81}, {XK_KP_Up, 72}, {XK_KP_Left, 75}, {XK_KP_Down, 80}, {XK_KP_Right, 77},
};

/* The text of one key press, "" for keys that give none (Shift ...). */
static int key_text(XKeyEvent *key, char *text, int size)
{
    KeySym sym;
    size_t i;
    int len = XLookupString(key, text, size - 1, &sym, NULL);
    for (i = 0; i < sizeof special_keys / sizeof special_keys[0]; i++)
        if (special_keys[i].key == sym) {
            text[0] = 1;
            text[1] = (char)special_keys[i].code;
            len = 2;
        }
    text[len < 0 ? 0 : len] = '\0';
    if (len == 1 && text[0] == CTRL_C)
        exit(0);
    return len;
}

static int next_key(char *text, int size)
{
    XEvent event;
    int len;
    do {
        ix_next_input_event(KeyPressMask, &event);
        len = key_text(&event.xkey, text, size);
    } while (len == 0);
    return len;
}

char *INKEY_S(void)
{
    static char key[33];
    ssize_t len;
    if (!ix_current_window()) {
        /* No window to read from: the terminal's next bytes, "" at the end. */
        len = read(0, key, sizeof key - 1);
        key[len > 0 ? len : 0] = '\0';
        return key;
    }
    XFlush(ix.display);
    next_key(key, sizeof key);
    return key;
}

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
    return key[0] == '\b' || key[0] == 127 || (key[0] == 1 && (unsigned char)key[1] == 83);
}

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
        next_key(key, sizeof key);
        if (is_line_end(key))
            return len;
        if (is_rubout(key)) {
            if (len > 0)
                text[--len] = '\0';
            continue;
        }
        for (k = 0; key[k] && key[0] != 1 && len < TEXT_MAX; k++)
            if ((unsigned char)key[k] >= 32)
                text[len++] = key[k];
        text[len] = '\0';
    }
}
