/* qb_screen.c - QuickBASIC's graphics screens: SCREEN n opens one window
 * of the mode's resolution and palette, the frame buffer is shown in it,
 * and CLS, COLOR, PALETTE, SLEEP and WAIT act on it. */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <sys/select.h>
#include <sys/time.h>
#include <X11/Xutil.h>
#include "qb_state.h"

QbScreen qb;

typedef struct {
    int mode, width, height, colours, cell_height, scale_x, scale_y, pages;
} QbMode;

/* Pages as on an EGA or VGA with 256 KB. */
static const QbMode modes[] = {
    {1, 320, 200, 4, 8, 2, 2, 1},   {2, 640, 200, 2, 8, 1, 2, 1},    {7, 320, 200, 16, 8, 2, 2, 8},
    {8, 640, 200, 16, 8, 1, 2, 4},  {9, 640, 350, 16, 14, 1, 1, 2},  {11, 640, 480, 2, 16, 1, 1, 1},
    {12, 640, 480, 16, 16, 1, 1, 1}, {13, 320, 200, 256, 8, 2, 2, 1},
};

#define FRAME (1.0 / 60)

static const unsigned ega[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

double qb_now(void)
{
    struct timeval now;
    gettimeofday(&now, NULL);
    return (double)now.tv_sec + now.tv_usec / 1e6;
}

static unsigned six_bit_rgb(int r, int g, int b)
{
    return (unsigned)(r * 255 / 63) << 16 | (unsigned)(g * 255 / 63) << 8 | (unsigned)(b * 255 / 63);
}

/* The VGA's 256 colours: the 16 EGA colours, 16 greys, then 24 hues in
 * three saturations at each of three intensities, then black. */
static void vga_default(unsigned *rgb)
{
    static const int greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    static const int levels[3][3][5] = {
        {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}},
        {{0, 7, 14, 21, 28}, {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28}},
        {{0, 4, 8, 12, 16}, {8, 10, 12, 14, 16}, {11, 12, 13, 15, 16}},
    };
    int i, k, n = 32, h;
    for (i = 0; i < 16; i++) {
        rgb[i] = ega[i];
        rgb[16 + i] = six_bit_rgb(greys[i], greys[i], greys[i]);
    }
    for (i = 0; i < 3; i++)
        for (k = 0; k < 3; k++) {
            const int *v = levels[i][k];
            for (h = 0; h < 24; h++) {
                /* red, green, blue as steps 0 (low) to 4 (high) around the hue circle */
                static const signed char steps[24][3] = {
                    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
                    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
                    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
                };
                rgb[n++] = six_bit_rgb(v[steps[h][0]], v[steps[h][1]], v[steps[h][2]]);
            }
        }
    for (; n < 256; n++)
        rgb[n] = 0;
}

static void default_palette(void)
{
    int i;
    memset(qb.default_rgb, 0, sizeof qb.default_rgb);
    if (qb.colours == 256) {
        vga_default(qb.default_rgb);
    } else if (qb.colours == 16) {
        memcpy(qb.default_rgb, ega, sizeof ega);
    } else if (qb.colours == 4) {
        qb.default_rgb[1] = 0x55FFFF;
        qb.default_rgb[2] = 0xFF55FF;
        qb.default_rgb[3] = 0xFFFFFF;
    } else {
        qb.default_rgb[1] = 0xFFFFFF;
    }
    for (i = 0; i < 256; i++)
        ixsetco(i, (int)(qb.default_rgb[i] >> 16), (int)(qb.default_rgb[i] >> 8 & 0xFF),
                (int)(qb.default_rgb[i] & 0xFF));
}

int qb_ready(void)
{
    return qb.mode != 0 && ix_window_numbered(qb.window) != NULL;
}

/* The changed area is shared with the thread that shows frames; pixels
 * are written before their area is marked, so what a frame misses the
 * next one shows. */
static pthread_mutex_t show_lock = PTHREAD_MUTEX_INITIALIZER;

void qb_mark(int x0, int y0, int x1, int y1)
{
    pthread_mutex_lock(&show_lock);
    if (qb.dirty_x1 < qb.dirty_x0) {
        qb.dirty_x0 = x0; qb.dirty_y0 = y0; qb.dirty_x1 = x1; qb.dirty_y1 = y1;
    } else {
        if (x0 < qb.dirty_x0) qb.dirty_x0 = x0;
        if (y0 < qb.dirty_y0) qb.dirty_y0 = y0;
        if (x1 > qb.dirty_x1) qb.dirty_x1 = x1;
        if (y1 > qb.dirty_y1) qb.dirty_y1 = y1;
    }
    pthread_mutex_unlock(&show_lock);
}

static void mark_all(void)
{
    qb_mark(0, 0, qb.width - 1, qb.height - 1);
}

/* Shows the changed area; only the program's own thread handles events. */
static void show_changes(int handle_events)
{
    IxWindow *w;
    unsigned long lut[256];
    int i, x, y, sx = qb.scale_x, sy = qb.scale_y, x0, y0, width, height;
    qb.shown_at = qb_now();
    if (!qb_ready() || qb.dirty_x1 < qb.dirty_x0)
        return;
    w = ix_window_numbered(qb.window);
    for (i = 0; i < 256; i++)
        lut[i] = ix_colour_pixel(i);
    x0 = qb.dirty_x0 < 0 ? 0 : qb.dirty_x0;
    y0 = qb.dirty_y0 < 0 ? 0 : qb.dirty_y0;
    width = (qb.dirty_x1 >= qb.width ? qb.width - 1 : qb.dirty_x1) - x0 + 1;
    height = (qb.dirty_y1 >= qb.height ? qb.height - 1 : qb.dirty_y1) - y0 + 1;
    qb.dirty_x0 = 1;
    qb.dirty_x1 = 0;
    if (width < 1 || height < 1)
        return;
    for (y = y0 * sy; y < (y0 + height) * sy; y++) {
        const unsigned char *row = qb.pages[qb.visual] + (size_t)(y / sy) * (size_t)qb.width;
        for (x = x0 * sx; x < (x0 + width) * sx; x++)
            XPutPixel(qb.image, x, y, lut[row[x / sx]]);
    }
    ix_gc_for_pixels(w, 0);
    XSetClipMask(ix.display, w->gc, None);
    XPutImage(ix.display, w->pixmap, w->gc, qb.image, x0 * sx, y0 * sy, x0 * sx, y0 * sy,
              (unsigned)(width * sx), (unsigned)(height * sy));
    XPutImage(ix.display, w->window, w->gc, qb.image, x0 * sx, y0 * sy, x0 * sx, y0 * sy,
              (unsigned)(width * sx), (unsigned)(height * sy));
    if (handle_events)
        ix_handle_pending_exposures();
    XFlush(ix.display);
}

void qb_show(void)
{
    pthread_mutex_lock(&show_lock);
    show_changes(1);
    pthread_mutex_unlock(&show_lock);
}

/* A program that draws and then computes for a while, without a call of
 * the library, still has its picture shown within a frame: a thread of
 * the library shows the changes 60 times a second.  It needs Xlib's
 * threads, which the library asks for before it opens the display. */
static pthread_t shower;
static int threads_ready, shower_running, shower_stop;

static void *show_frames(void *unused)
{
    struct timespec frame = {0, 1000000000L / 60};
    (void)unused;
    for (;;) {
        nanosleep(&frame, NULL);
        pthread_mutex_lock(&show_lock);
        if (shower_stop) {
            pthread_mutex_unlock(&show_lock);
            return NULL;
        }
        show_changes(0);
        pthread_mutex_unlock(&show_lock);
    }
}

static void start_shower(void)
{
    if (threads_ready && !shower_running) {
        shower_stop = 0;
        shower_running = pthread_create(&shower, NULL, show_frames, NULL) == 0;
    }
}

static void stop_shower(void)
{
    if (!shower_running)
        return;
    pthread_mutex_lock(&show_lock);
    shower_stop = 1;
    pthread_mutex_unlock(&show_lock);
    pthread_join(shower, NULL);
    shower_running = 0;
}

void qb_show_soon(void)
{
    if (qb_now() - qb.shown_at >= FRAME)
        qb_show();
}

void qb_set_pixel(int x, int y, int colour)
{
    if (!qb_in_view(x, y))
        return;
    qb.pixels[(size_t)y * (size_t)qb.width + (size_t)x] = (unsigned char)(colour & (qb.colours - 1));
    qb_mark(x, y, x, y);
}

int qb_get_pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= qb.width || y >= qb.height)
        return -1;
    return qb.pixels[(size_t)y * (size_t)qb.width + (size_t)x];
}

static void close_screen(void)
{
    int i;
    if (qb.mode == 0)
        return;
    stop_shower();
    if (ix_window_numbered(qb.window))
        ixclswi(qb.window);
    for (i = 0; i < qb.page_count; i++) {
        free(qb.pages[i]);
        qb.pages[i] = NULL;
    }
    if (qb.image)
        XDestroyImage(qb.image);
    qb.pixels = NULL;
    qb.image = NULL;
    qb.mode = 0;
}

static const QbMode *mode_numbered(int mode)
{
    size_t i;
    for (i = 0; i < sizeof modes / sizeof modes[0]; i++)
        if (modes[i].mode == mode)
            return &modes[i];
    return NULL;
}

/* A program that ends on a graphics screen leaves its picture up until a
 * key is pressed or the window is closed, as QuickBASIC's "Press any key
 * to continue" does.  Run from exit(), so nothing here may call exit(). */
static void keep_picture_at_exit(void)
{
    XEvent event;
    stop_shower();
    if (!qb_ready() || ix.user_ended)
        return;
    qb_show();
    for (;;) {
        XNextEvent(ix.display, &event);
        if (event.type == KeyPress)
            return;
        if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == ix.delete_atom)
            return;
        if (event.type == Expose)
            ix_repair(ix_window_numbered(qb.window), event.xexpose.x, event.xexpose.y,
                      event.xexpose.width, event.xexpose.height);
    }
}

static int open_screen(const QbMode *m)
{
    static int registered;
    char title[32];
    int width = m->width * m->scale_x, height = m->height * m->scale_y;
    if (!ix.display)
        threads_ready = XInitThreads() != 0;
    if (ixopnds("") != 0)
        exit(1);
    if (!registered)
        registered = atexit(keep_picture_at_exit) == 0;
    qb.mode = m->mode;
    qb.width = m->width;
    qb.height = m->height;
    qb.colours = m->colours;
    qb.cell_height = m->cell_height;
    qb.columns = m->width / 8;
    qb.rows = m->height / m->cell_height;
    qb.scale_x = m->scale_x;
    qb.scale_y = m->scale_y;
    for (qb.page_count = 0; qb.page_count < m->pages; qb.page_count++)
        if (!(qb.pages[qb.page_count] = calloc((size_t)m->width * (size_t)m->height, 1)))
            break;
    qb.active = qb.visual = 0;
    qb.pixels = qb.page_count == m->pages ? qb.pages[0] : NULL;
    default_palette();
    ixsetbg(0);
    snprintf(title, sizeof title, "SCREEN %d", m->mode);
    qb.window = ixopnwi(0, 0, width, height, title, 0);
    qb.image = XCreateImage(ix.display, ix.visual, (unsigned)ix.depth, ZPixmap, 0, NULL,
                            (unsigned)width, (unsigned)height, 32, 0);
    if (!qb.pixels || qb.window < 1 || !qb.image ||
        !(qb.image->data = calloc((size_t)qb.image->bytes_per_line, (size_t)height))) {
        ix_warn("ix: cannot open the screen of mode %d\n", m->mode);
        exit(1);
    }
    qb.foreground = qb.colours == 256 ? 15 : qb.colours - 1;
    qb.background = 0;
    qb_reset_view();
    qb_text_reset();
    mark_all();
    qb_show();
    start_shower();
    return 0;
}

int ixqscreen(int mode)
{
    const QbMode *m = mode_numbered(mode);
    if (mode == qb.mode && qb_ready())
        return 0;
    if (mode != 0 && !m) {
        ix_warn("ix: SCREEN %d is not a graphics mode of QuickBASIC\n", mode);
        return -1;
    }
    close_screen();
    return m ? open_screen(m) : 0;
}

/* SCREEN's active and visual pages; -1 keeps one.  The terminal has one
 * page, 0. */
int ixqpage(int active, int visual)
{
    if (!qb_ready())
        return active <= 0 && active >= -1 && visual <= 0 && visual >= -1 ? 0 : -1;
    if (active < -1 || active >= qb.page_count || visual < -1 || visual >= qb.page_count)
        return -1;
    if (active >= 0) {
        qb.active = active;
        qb.pixels = qb.pages[active];
    }
    if (visual >= 0 && visual != qb.visual) {
        qb.visual = visual;
        mark_all();
    }
    qb_show_soon();
    return 0;
}

/* PCOPY source, destination */
int ixqpcopy(int source, int destination)
{
    if (!qb_ready() || source < 0 || source >= qb.page_count || destination < 0 ||
        destination >= qb.page_count)
        return -1;
    memcpy(qb.pages[destination], qb.pages[source], (size_t)qb.width * (size_t)qb.height);
    if (destination == qb.visual)
        mark_all();
    qb_show_soon();
    return 0;
}

/* The text grids WIDTH chooses from: 40 and 80 columns are modes 1 and 2,
 * and 7 and 8; modes 9, 11 and 12 have more rows in a smaller cell. */
static const struct { int mode, columns, rows, cell_height; } grids[] = {
    {1, 40, 25, 8},   {2, 80, 25, 8},   {7, 40, 25, 8},   {8, 80, 25, 8},
    {9, 80, 25, 14},  {9, 80, 43, 8},   {11, 80, 30, 16}, {11, 80, 60, 8},
    {12, 80, 30, 16}, {12, 80, 60, 8},  {13, 40, 25, 8},
};

static int partner_mode(int mode)
{
    return mode == 1 ? 2 : mode == 2 ? 1 : mode == 7 ? 8 : mode == 8 ? 7 : mode;
}

/* WIDTH columns, rows (-1 = not given).  A grid of the open mode or of
 * its partner; a new one clears the screen.  Without a screen the
 * terminal keeps its size, and only the values of a text mode pass. */
int ixqwidth(int columns, int rows)
{
    size_t i;
    int p;
    if (!qb_ready())
        return (columns == -1 || columns == 40 || columns == 80) &&
               (rows == -1 || rows == 25 || rows == 43 || rows == 50) ? 0 : -1;
    if (columns == -1)
        columns = qb.columns;
    if (rows == -1)
        rows = qb.rows;
    for (i = 0; i < sizeof grids / sizeof grids[0]; i++)
        if ((grids[i].mode == qb.mode || grids[i].mode == partner_mode(qb.mode)) &&
            grids[i].columns == columns && grids[i].rows == rows)
            break;
    if (i == sizeof grids / sizeof grids[0])
        return -1;
    if (grids[i].mode != qb.mode)
        return ixqscreen(grids[i].mode);
    if (grids[i].cell_height == qb.cell_height)
        return 0;
    qb.cell_height = grids[i].cell_height;
    qb.rows = rows;
    for (p = 0; p < qb.page_count; p++)
        memset(qb.pages[p], 0, (size_t)qb.width * (size_t)qb.height);
    qb_text_reset();
    mark_all();
    qb_show_soon();
    return 0;
}

int ixqcls(int what)
{
    int x, y, no_view, text_view;
    if (!qb_ready())
        return -1;
    no_view = qb.view_x0 == 0 && qb.view_y0 == 0 && qb.view_x1 == qb.width - 1 &&
              qb.view_y1 == qb.height - 1;
    text_view = qb.text_top > 1 || qb.text_bottom < qb.rows;
    /* CLS alone clears the graphics viewport if there is one, else the
     * text viewport */
    if (what == 2 || (what == -1 && no_view && text_view)) {
        qb_clear_text_area(qb.background);
    } else {
        int whole = what == 0 || (what == -1 && no_view);
        int x0 = whole ? 0 : qb.view_x0, y0 = whole ? 0 : qb.view_y0;
        int x1 = whole ? qb.width - 1 : qb.view_x1, y1 = whole ? qb.height - 1 : qb.view_y1;
        for (y = y0; y <= y1; y++)
            for (x = x0; x <= x1; x++)
                qb.pixels[(size_t)y * (size_t)qb.width + (size_t)x] = (unsigned char)qb.background;
        qb_mark(x0, y0, x1, y1);
        qb.text_row = qb.text_top;
        qb.text_column = 1;
    }
    qb_centre_cursor();
    qb_show_soon();
    return 0;
}

/* RGB of a colour as PALETTE gives it: EGA modes take the adapter's 64
 * colours (bits: blue, green, red at two thirds, then at one third), VGA
 * modes 65536 * blue + 256 * green + red with components 0 to 63. */
static int palette_rgb(long colour, unsigned *rgb)
{
    if (qb.mode == 7 || qb.mode == 8 || qb.mode == 9) {
        int c = (int)colour, r, g, b;
        if (colour < 0 || colour > 63)
            return -1;
        r = (c & 4 ? 0xAA : 0) + (c & 32 ? 0x55 : 0);
        g = (c & 2 ? 0xAA : 0) + (c & 16 ? 0x55 : 0);
        b = (c & 1 ? 0xAA : 0) + (c & 8 ? 0x55 : 0);
        *rgb = (unsigned)r << 16 | (unsigned)g << 8 | (unsigned)b;
        return 0;
    }
    if (colour < 0 || (colour & ~0x3F3F3FL) != 0)
        return -1;
    *rgb = six_bit_rgb((int)(colour & 63), (int)(colour >> 8 & 63), (int)(colour >> 16 & 63));
    return 0;
}

int ixqpalette(int attribute, double colour)
{
    unsigned rgb;
    if (!qb_ready() || attribute < 0 || attribute >= qb.colours)
        return -1;
    if (colour == -1)
        return 0;           /* PALETTE USING: -1 leaves the attribute as it is */
    if (!(colour >= 0 && colour < 1e9))
        return -1;
    if (palette_rgb((long)colour, &rgb) != 0)
        return -1;
    ixsetco(attribute, (int)(rgb >> 16), (int)(rgb >> 8 & 0xFF), (int)(rgb & 0xFF));
    mark_all();
    qb_show_soon();
    return 0;
}

int ixqpalreset(void)
{
    if (!qb_ready())
        return -1;
    default_palette();
    mark_all();
    qb_show_soon();
    return 0;
}

/* COLOR in a graphics mode; -1 = not given.  Modes 7 to 9 take the
 * background as the colour of attribute 0; mode 1 takes the background
 * colour first. */
int ixqcolor(int first, int second)
{
    if (!qb_ready())
        return -1;
    if (qb.mode == 1) {
        if (first >= 0 && first < 16)
            ixsetco(0, (int)(ega[first] >> 16), (int)(ega[first] >> 8 & 0xFF), (int)(ega[first] & 0xFF));
        mark_all();
        return 0;
    }
    if (first >= 0)
        qb.foreground = first & (qb.colours - 1);
    if (second >= 0 && qb.colours == 16) {
        unsigned rgb;
        if (palette_rgb(second, &rgb) == 0)
            ixsetco(0, (int)(rgb >> 16), (int)(rgb >> 8 & 0xFF), (int)(rgb & 0xFF));
        mark_all();
    }
    return 0;
}

int ixqcolours(void)
{
    return qb_ready() ? qb.colours : 0;
}

/* Waits while showing the screen and handling its events: until `until`
 * (seconds, 0 = no limit) or, when `keys` is set, a key press. */
static void wait_showing(double until, int keys)
{
    int fd = ConnectionNumber(ix.display), waiting = ix_poll_keys();
    qb_show();
    for (;;) {
        double left = until > 0 ? until - qb_now() : 0.05;
        fd_set ready;
        struct timeval tv;
        if (until > 0 && left <= 0)
            return;
        if (keys && ix_poll_keys() > waiting)
            return;
        if (left > 0.05)
            left = 0.05;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        tv.tv_sec = 0;
        tv.tv_usec = (long)(left * 1e6);
        select(fd + 1, &ready, NULL, NULL, &tv);
        ix_poll_keys();
    }
}

/* SLEEP n: n seconds or until a key is pressed; SLEEP 0 or alone waits
 * for a key. */
int ixqsleep(double seconds)
{
    if (!qb_ready()) {
        ix_terminal_sleep(seconds > 1e6 ? 1e6 : seconds);
        return 0;
    }
    wait_showing(seconds > 0 ? qb_now() + seconds : 0, 1);
    return 0;
}

/* WAIT &H3DA, 8 waits for the display's vertical retrace: the start of
 * the next frame at 60 Hz.  Other ports are not there to wait on. */
int ixqwait(int port, int and_mask, int xor_mask)
{
    double now, next;
    if (!qb_ready() || port != 0x3DA || (and_mask & 8) == 0 || (xor_mask & 8) != 0)
        return 0;
    now = qb_now();
    next = ((long long)(now / FRAME) + 1) * FRAME;
    wait_showing(next, 0);
    return 0;
}
