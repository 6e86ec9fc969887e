/* qb_state.h - the screen of QuickBASIC's graphics modes.  The program
 * draws colour attributes into a frame buffer of the mode's resolution;
 * the buffer is shown in an ix window through the palette, scaled by
 * whole factors, at most 60 times a second and whenever the program
 * waits.  Palette changes therefore recolour what is on the screen, and
 * POINT, PAINT, GET and PUT work on attributes, as on the real adapters. */
#ifndef QB_STATE_H
#define QB_STATE_H

#include <X11/Xlib.h>
#include "ix_state.h"

typedef struct {
    int mode;                       /* 0 = no graphics screen */
    int width, height;              /* pixels of the mode */
    int colours;                    /* attributes: 2, 4, 16 or 256 */
    int cell_height;                /* character cell: 8 pixels wide */
    int rows, columns;
    int scale_x, scale_y;           /* window pixels per screen pixel */
    int window;                     /* ix window number */
    unsigned char *pixels;          /* width * height attributes: the active page */
    unsigned char *pages[8];        /* pages of the mode; the first is the screen at start */
    int page_count, active, visual; /* SCREEN's apage and vpage */
    XImage *image;                  /* what the window shows */
    int dirty_x0, dirty_y0, dirty_x1, dirty_y1;   /* changed since shown; x1 < x0 = none */
    double shown_at;                /* seconds, when last shown */
    unsigned default_rgb[256];

    /* colours */
    int foreground, background;

    /* VIEW: the viewport in screen pixels, and whether coordinates are
     * relative to its corner (VIEW) or to the screen (VIEW SCREEN) */
    int view_x0, view_y0, view_x1, view_y1;
    int view_relative;
    /* WINDOW: logical coordinates */
    int window_set;
    double wx0, wy0, wx1, wy1;
    int window_screen;              /* WINDOW SCREEN: y grows downwards */

    double last_x, last_y;          /* the graphics cursor, logical */

    /* text */
    int text_row, text_column;      /* 1-based */
    int text_top, text_bottom;      /* VIEW PRINT: the rows that scroll */
    XFontStruct *font;
    unsigned char glyphs[256][16];  /* one byte per glyph row, bit 7 left */
    int glyph_ready[256];
} QbScreen;

extern QbScreen qb;

/* qb_screen.c */
void qb_mark(int x0, int y0, int x1, int y1);
void qb_show(void);                 /* shows what changed */
void qb_show_soon(void);            /* shows it when a frame's time has passed */
double qb_now(void);
void qb_set_pixel(int x, int y, int colour);    /* screen pixel, clipped to the viewport */
int qb_get_pixel(int x, int y);                 /* -1 outside the screen */
int qb_ready(void);                 /* a graphics screen is open */

/* qb_coords.c */
void qb_to_screen(double x, double y, int *sx, int *sy);  /* logical -> screen pixel */
double qb_scale_x(void);            /* screen pixels per logical x unit */
double qb_scale_y(void);
void qb_reset_view(void);
void qb_centre_cursor(void);
int qb_in_view(int x, int y);

/* terminal.c: the terminal's keys while no screen is open */
void ix_terminal_key(char *key, size_t size);   /* one key, "" when there is none */
void ix_terminal_sleep(double seconds);         /* SLEEP: 0 = until a key */

/* qb_text.c */
void qb_text_reset(void);           /* after the cell or the mode changed */
void qb_clear_text_area(int colour);    /* the rows of VIEW PRINT */

#endif
