/* ix_state.h - the library's shared state (display, windows, drawing
 * attributes) and the helpers that the routine files use on it.
 *
 * Every window draws into a backing pixmap as well as onto the screen, so
 * an exposed part can be repaired from the pixmap, and images and GIFs are
 * read from the pixmap, which is never obscured.
 */
#ifndef IX_STATE_H
#define IX_STATE_H

#include <X11/Xlib.h>
#include "ix.h"

#define IX_MAX_WINDOWS 16
#define IX_PALETTE_SIZE 256
#define IX_MAX_DASHES 10
#define IX_MAX_MARKER_POINTS 32
#define IX_MAX_TEXT_SCALE 10000.0
#define IX_COORD_LIMIT 16000      /* drawn coordinates are kept within +-this */

typedef struct {
    int open;
    Window window;
    Pixmap pixmap;          /* same size as the window was opened with */
    GC gc;                  /* drawing: attributes and clipping */
    GC plain_gc;            /* clearing and repairs: plain copy, no clipping */
    int width, height;
    int clipped;
    XRectangle clip;
} IxWindow;

typedef struct {
    unsigned rgb;           /* 0xRRGGBB */
    unsigned long pixel;
    int has_pixel;          /* pixel allocated for the current rgb */
} IxColour;

typedef struct {
    int line_colour, line_width;
    int dash_count;
    char dashes[IX_MAX_DASHES];
    int fill_colour, fill_style, fill_index;
    int marker_colour, marker_type, marker_size;
    int marker_points;                      /* > 0: user marker polyline */
    XPoint marker_shape[IX_MAX_MARKER_POINTS];
    int text_colour, text_halign, text_valign;
    int background;
    int xor_mode;
} IxAttributes;

typedef struct {
    Display *display;
    int screen;
    Visual *visual;
    Colormap colormap;
    int depth;
    Atom delete_atom;
    XFontStruct *font;
    IxWindow windows[IX_MAX_WINDOWS + 1];   /* index = window number, 0 unused */
    int current;                            /* 0 = none */
    int opened_any;                         /* a window was opened once */
    int warned_closed;                      /* drawing without a window was reported */
    int user_ended;                         /* window closed or Ctrl-C: end without waiting */
    IxColour palette[IX_PALETTE_SIZE];
    IxAttributes attr;
} IxState;

extern IxState ix;

/* state.c */
IxWindow *ix_current_window(void);          /* NULL when there is none */
IxWindow *ix_window_numbered(int number);   /* 0 and -1 = current; NULL when not open */
int ix_window_number(IxWindow *w);
int ix_valid_colour(int colour);
void ix_warn(const char *format, ...);      /* a message on standard error */

/* draw.c */
int ix_clamp_coord(int v);
int ix_clip_segment(int *x1, int *y1, int *x2, int *y2);
int ix_surfaces(IxWindow *w, Drawable surfaces[2]);  /* pixmap and window: draw on both */

/* colour.c */
unsigned long ix_colour_pixel(int colour);  /* palette entry as a pixel of the display */
unsigned long ix_rgb_pixel(unsigned rgb);
unsigned ix_pixel_rgb(unsigned long pixel);

/* gc.c: set the window's GC up for one kind of drawing */
void ix_gc_for_line(IxWindow *w);
void ix_gc_for_fill(IxWindow *w);
void ix_gc_for_colour(IxWindow *w, int colour);
void ix_gc_for_pixels(IxWindow *w, int xor_mode);

/* events.c */
void ix_handle_pending_exposures(void);
void ix_handle_event(XEvent *event);
void ix_next_input_event(long types_mask, XEvent *event);  /* waits; returns only masked types */
void ix_repair(IxWindow *w, int x, int y, int width, int height);

/* keys.c */
int ix_next_key(char *text, int size);     /* waits; the key's text, at most size - 1 bytes */
int ix_poll_keys(void);                    /* takes the keys pressed so far; returns how many wait */
int ix_pop_key(char *text, int size);      /* the oldest waiting key, "" when none; its length */

/* image.c: pixel areas of the backing pixmap as 0xRRGGBB */
unsigned *ix_read_rgb(IxWindow *w, int x, int y, int width, int height);
void ix_write_rgb(IxWindow *w, int x, int y, int width, int height,
                  const unsigned *rgb, const unsigned char *skip, int xor_mode);

#endif
