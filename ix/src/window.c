/* window.c - opening, selecting, clearing and closing windows, and the
 * window-wide settings: title, pointer shape, pointer position, clipping,
 * geometry.  Each window has a backing pixmap of its size. */
#include <string.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include "ix_state.h"

/* Keeps a table of windows, ix.windows, and the number of the current one in ix.current, which is
   0 when none is open. Opening takes a free slot, creates the server window, its pixmap and two
   graphics contexts, and waits until the window is mapped before the slot counts as open. Clearing
   paints the pixmap first and then brings the window up to date from it. Closing releases these
   resources and, if the current window went, picks another. Routines taking a window number look
   it up first and return -1 when that fails. */
#define EVENT_TYPES (ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask)

/* Numbers start at 1, so 0 can mean that the table is full. The lowest closed slot is reused: with
   1 and 3 open the result is 2. */
static int free_window_number(void)
{
    int n;
    for (n = 1; n <= IX_MAX_WINDOWS; n++)
        if (!ix.windows[n].open)
            return n;
    return 0;
}

static Bool is_map_of(Display *display, XEvent *event, XPointer window)
{
    (void)display;
    return event->type == MapNotify && event->xmap.window == *(Window *)window;
}

/* Fills through plain_gc, while ixclip1 sets its clip on gc only, so a clip set there does not
   limit this fill. */
static void fill_pixmap(IxWindow *w, int x, int y, int width, int height, int colour)
{
    XSetForeground(ix.display, w->plain_gc, ix_colour_pixel(colour));
    XFillRectangle(ix.display, w->pixmap, w->plain_gc, x, y, (unsigned)width, (unsigned)height);
}

/* Equal minimum and maximum sizes ask the window manager not to resize the window, whose pixmap
   keeps the size it was opened with. Without memory for the hints the window still opens, just
   without them. */
static void set_fixed_size(IxWindow *w, int x, int y)
{
    XSizeHints *hints = XAllocSizeHints();
    if (!hints)
        return;
    hints->flags = USPosition | USSize | PMinSize | PMaxSize;
    hints->x = x;
    hints->y = y;
    hints->width = hints->min_width = hints->max_width = w->width;
    hints->height = hints->min_height = hints->max_height = w->height;
    XSetWMNormalHints(ix.display, w->window, hints);
    XFree(hints);
}

int ixopnwi(int x, int y, int width, int height, char *title, int flags)
{
    int n = free_window_number();
    IxWindow *w;
    XSetWindowAttributes a;
    (void)flags;
    if (!ix.display) {
        ix_warn("ix: a window needs the display: open the screen (SCREEN) first\n");
        return -1;
    }
    /* A full table gives n = 0, which must not reach the table as a slot. X also refuses windows
       and pixmaps of zero width or height. */
    if (!n || width < 1 || height < 1)
        return -1;
    w = &ix.windows[n];
    /* A reused slot still holds the values of its last window, such as its clip. */
    memset(w, 0, sizeof *w);
    w->width = width;
    w->height = height;
    a.background_pixel = ix_colour_pixel(ix.attr.background);
    a.event_mask = EVENT_TYPES;
    w->window = XCreateWindow(ix.display, RootWindow(ix.display, ix.screen), x, y,
                              (unsigned)width, (unsigned)height, 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWBackPixel | CWEventMask, &a);
    w->pixmap = XCreatePixmap(ix.display, w->window, (unsigned)width, (unsigned)height, (unsigned)ix.depth);
    w->gc = XCreateGC(ix.display, w->pixmap, 0, NULL);
    w->plain_gc = XCreateGC(ix.display, w->pixmap, 0, NULL);
    XSetGraphicsExposures(ix.display, w->plain_gc, False);
    if (ix.font)
        XSetFont(ix.display, w->gc, ix.font->fid);
    /* A new pixmap has undefined contents, so it is filled before it becomes the window's
       background. */
    fill_pixmap(w, 0, 0, width, height, ix.attr.background);
    /* The server repaints exposed parts from the pixmap by itself, also
     * while the program is busy or never asks for an update. */
    XSetWindowBackgroundPixmap(ix.display, w->window, w->pixmap);
    set_fixed_size(w, x, y);
    XStoreName(ix.display, w->window, title ? title : "");
    XSetWMProtocols(ix.display, w->window, &ix.delete_atom, 1);
    XMapRaised(ix.display, w->window);
    {   /* Drawing right after opening must land in a visible window. */
        XEvent event;
        /* Blocks until the MapNotify arrives and leaves it in the queue. StructureNotifyMask in
           EVENT_TYPES is what makes the server send it; without that bit this would wait forever. */
        XPeekIfEvent(ix.display, &event, is_map_of, (XPointer)&w->window);
    }
    w->open = 1;
    ix.current = n;
    ix.opened_any = 1;
    return n;
}

int ixselwi(int window)
{
    IxWindow *w = ix_window_numbered(window);
    if (!w)
        return -1;
    /* The number is taken from the slot found, as the argument may differ from it: errors.c
       expects ixselwi(0) to give 1 while window 1 is current. */
    ix.current = ix_window_number(w);
    return ix.current;
}

static void make_another_current(void)
{
    int n;
    ix.current = 0;
    /* Counting down without stopping lets the lowest open number win: with 2 and 5 open, current
       becomes 5 and then 2. With none open it stays 0. */
    for (n = IX_MAX_WINDOWS; n >= 1; n--)
        if (ix.windows[n].open)
            ix.current = n;
}

int ixclswi(int window)
{
    IxWindow *w = ix_window_numbered(window);
    if (!w)
        return -1;
    XFreeGC(ix.display, w->gc);
    XFreeGC(ix.display, w->plain_gc);
    XFreePixmap(ix.display, w->pixmap);
    XDestroyWindow(ix.display, w->window);
    XFlush(ix.display);
    /* Must come before make_another_current, which would otherwise find this window still open and
       could choose it again. */
    w->open = 0;
    if (ix_window_number(w) == ix.current)
        make_another_current();
    return 0;
}

int ixupdwi(int mode)
{
    /* Asked for after every drawing statement, also after the last window
     * closed: not worth a message. */
    if (!ix.display || !ix.current)
        return -1;
    ix_handle_pending_exposures();
    /* Mode 1 waits until the server has processed all requests; other modes only send them off. */
    if (mode == 1)
        XSync(ix.display, False);
    else
        XFlush(ix.display);
    return 0;
}

int ixclrwi(void)
{
    IxWindow *w = ix_current_window();
    if (!w)
        return -1;
    fill_pixmap(w, 0, 0, w->width, w->height, ix.attr.background);
    XClearWindow(ix.display, w->window);
    ix_repair(w, 0, 0, w->width, w->height);
    return 0;
}

int ixtitle(char *title, int window)
{
    IxWindow *w = ix_window_numbered(window);
    if (!w || !title)
        return -1;
    XStoreName(ix.display, w->window, title);
    XFlush(ix.display);
    return 0;
}

/* Cursor shapes are even numbers; each is made once. */
static Cursor cursor_shape(int shape)
{
    /* Font glyphs come in pairs, a shape and its mask, so one slot serves both numbers: 34 and 35
       both use slot 17 and create shape 34. A zero entry means not made yet. */
    static Cursor made[XC_num_glyphs / 2];
    if (!made[shape / 2])
        made[shape / 2] = XCreateFontCursor(ix.display, (unsigned)(shape & ~1));
    return made[shape / 2];
}

int ixcursor(int shape)
{
    IxWindow *w = ix_current_window();
    /* The upper bound also keeps shape / 2 inside the table in cursor_shape. */
    if (!w || shape < -1 || shape >= XC_num_glyphs)
        return -1;
    if (shape == -1)
        XUndefineCursor(ix.display, w->window);
    else
        XDefineCursor(ix.display, w->window, cursor_shape(shape));
    return 0;
}

int ixwarp(int x, int y)
{
    IxWindow *w = ix_current_window();
    if (!w)
        return -1;
    /* With None as the source window the pointer moves wherever it was, and x and y count from
       this window's top left corner. */
    XWarpPointer(ix.display, None, w->window, 0, 0, 0, 0, x, y);
    XFlush(ix.display);
    return 0;
}

int ixgetge(int window, float *x, float *y, float *width, float *height)
{
    IxWindow *w = ix_window_numbered(window);
    Window root, child;
    int wx, wy, rx, ry;
    unsigned ww, wh, border, depth;
    if (!w || !XGetGeometry(ix.display, w->window, &root, &wx, &wy, &ww, &wh, &border, &depth))
        return -1;
    /* Position on the screen, whatever frame a window manager added. */
    XTranslateCoordinates(ix.display, w->window, root, 0, 0, &rx, &ry, &child);
    /* A caller may pass NULL for values it does not want. */
    if (x) *x = (float)rx;
    if (y) *y = (float)ry;
    if (width) *width = (float)ww;
    if (height) *height = (float)wh;
    return 0;
}

int ixclip1(int window, int x1, int y1, int x2, int y2)
{
    IxWindow *w = ix_window_numbered(window);
    if (!w)
        return -1;
    /* The corners may come in either order and both belong to the area, hence the + 1: x from 200
       to 250 gives x = 200 and a width of 51. */
    w->clip.x = (short)(x1 < x2 ? x1 : x2);
    w->clip.y = (short)(y1 < y2 ? y1 : y2);
    w->clip.width = (unsigned short)((x1 < x2 ? x2 - x1 : x1 - x2) + 1);
    w->clip.height = (unsigned short)((y1 < y2 ? y2 - y1 : y1 - y2) + 1);
    w->clipped = 1;
    XSetClipRectangles(ix.display, w->gc, 0, 0, &w->clip, 1, Unsorted);
    return 0;
}

int ixnocli(int window)
{
    IxWindow *w = ix_window_numbered(window);
    if (!w)
        return -1;
    w->clipped = 0;
    XSetClipMask(ix.display, w->gc, None);
    return 0;
}
