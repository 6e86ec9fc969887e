/* events.c - the events of the library's windows: exposed parts are
 * repaired from the backing pixmap, a window closed by the user ends the
 * program (as closing the screen of a BASIC program does), and input
 * events are handed to the routine that waits for them. */
#include <stdlib.h>
#include "ix_state.h"

static IxWindow *window_of(Window window)
{
    int n;
    for (n = 1; n <= IX_MAX_WINDOWS; n++)
        if (ix.windows[n].open && ix.windows[n].window == window)
            return &ix.windows[n];
    return NULL;
}

void ix_repair(IxWindow *w, int x, int y, int width, int height)
{
    XCopyArea(ix.display, w->pixmap, w->window, w->plain_gc, x, y,
              (unsigned)width, (unsigned)height, x, y);
}

void ix_handle_event(XEvent *event)
{
    IxWindow *w = window_of(event->xany.window);
    if (!w)
        return;
    if (event->type == Expose)
        ix_repair(w, event->xexpose.x, event->xexpose.y, event->xexpose.width, event->xexpose.height);
    else if (event->type == ClientMessage && (Atom)event->xclient.data.l[0] == ix.delete_atom) {
        ix.user_ended = 1;
        exit(0);
    }
}

void ix_handle_pending_exposures(void)
{
    XEvent event;
    while (XCheckTypedEvent(ix.display, Expose, &event))
        ix_handle_event(&event);
    while (XCheckTypedEvent(ix.display, ClientMessage, &event))
        ix_handle_event(&event);
}

static long mask_of_type(int type)
{
    switch (type) {
    case KeyPress: return KeyPressMask;
    case ButtonPress: return ButtonPressMask;
    case ButtonRelease: return ButtonReleaseMask;
    default: return 0;
    }
}

void ix_next_input_event(long types_mask, XEvent *event)
{
    for (;;) {
        XNextEvent(ix.display, event);
        if ((mask_of_type(event->type) & types_mask) && window_of(event->xany.window))
            return;
        ix_handle_event(event);
    }
}
