/* display.c - opening the X display: ixopnds, and the error handler that
 * reports a failed request instead of ending the program. */
#include <stdio.h>
#include <stdlib.h>
#include "ix_state.h"

/* Xlib delivers errors asynchronously, so a message may appear well after the call that caused it.
   Xlib ignores the return value. */
static int report_x_error(Display *display, XErrorEvent *error)
{
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    fprintf(stderr, "ix: X request %d failed: %s\n", error->request_code, text);
    return 0;
}

static const char *name_for_message(const char *name)
{
    if (name && *name)
        return name;
    return getenv("DISPLAY") ? getenv("DISPLAY") : "(DISPLAY is not set)";
}

int ixopnds(char *display_name)
{
    const char *name = (display_name && *display_name) ? display_name : NULL;
    /* A repeated call succeeds and keeps the first connection, even when it names another display. */
    if (ix.display)
        return 0;
    ix.display = XOpenDisplay(name);
    if (ix.display == NULL) {
        fprintf(stderr, "ix: cannot open the X display %s\n", name_for_message(display_name));
        return -1;
    }
    XSetErrorHandler(report_x_error);
    ix.screen = DefaultScreen(ix.display);
    ix.visual = DefaultVisual(ix.display, ix.screen);
    ix.colormap = DefaultColormap(ix.display, ix.screen);
    ix.depth = DefaultDepth(ix.display, ix.screen);
    /* ix_handle_event compares client messages with this atom to notice that the user closed a
       window. */
    ix.delete_atom = XInternAtom(ix.display, "WM_DELETE_WINDOW", False);
    /* A missing font leaves ix.font NULL, and the call still returns 0. */
    ix.font = XLoadQueryFont(ix.display, "fixed");
    return 0;
}
