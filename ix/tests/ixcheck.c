/* ixcheck - looks at a test program's window from outside, through its
 * own connection to the X server, and drives it.  It reads a case file
 * of one action per line:
 *   window TITLE                   wait for the window with this title
 *   at X Y RRGGBB                  the pixel has this colour
 *   count X Y W H RRGGBB MIN MAX   pixels of that colour in the area
 *   gif FILE                       the window's pixels equal the GIF's
 *   click X Y BUTTON               press a pointer button there
 *   keys TEXT                      type the text
 *   key NAME                       press the key of this keysym (F1, Return)
 *   png FILE                       save the window as a PNG
 *   cover                          hide the window under another one and
 *                                  show it again (the program must repair it)
 *   pause MS                       wait so long (a program drawing after its window opened)
 *   file NAME                      create an empty file (a signal to the program)
 *   out TEXT                       (for run_case.sh: expected output)
 *   took MIN MAX                   (for bas_case.sh: seconds the run may take)
 *   err TEXT, status N             (for run_case.sh: standard error, exit status)
 * Every failed check is reported; the status is 1 if any failed. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <gif_lib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include "png_write.h"

#define TOLERANCE 4

static Display *display;
static Window target;
static int failures;

static void fail(int line, const char *what)
{
    fprintf(stderr, "case line %d: %s\n", line, what);
    failures++;
}

static Window titled(Window parent, const char *title)
{
    Window root, up, *children, found = 0;
    unsigned n, i;
    char *name;
    if (XFetchName(display, parent, &name)) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same)
            return parent;
    }
    if (!XQueryTree(display, parent, &root, &up, &children, &n))
        return 0;
    for (i = 0; i < n && !found; i++)
        found = titled(children[i], title);
    if (children)
        XFree(children);
    return found;
}

static int wait_for_window(const char *title)
{
    int tries;
    for (tries = 0; tries < 400; tries++) {
        if ((target = titled(DefaultRootWindow(display), title)) != 0) {
            XSync(display, False);
            return 1;
        }
        usleep(25000);
    }
    return 0;
}

static unsigned pixel_rgb(unsigned long pixel)
{
    static unsigned long known_pixel[64];
    static unsigned known_rgb[64];
    static int known;
    XColor c;
    int i;
    for (i = 0; i < known; i++)
        if (known_pixel[i] == pixel)
            return known_rgb[i];
    c.pixel = pixel;
    XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &c);
    if (known < 64) {
        known_pixel[known] = pixel;
        known_rgb[known++] = (unsigned)(c.red >> 8) << 16 | (unsigned)(c.green >> 8) << 8 | (c.blue >> 8);
    }
    return (unsigned)(c.red >> 8) << 16 | (unsigned)(c.green >> 8) << 8 | (c.blue >> 8);
}

/* The window's pixels of an area as 0xRRGGBB, or NULL. */
static unsigned *grab(int x, int y, int width, int height)
{
    XImage *image = XGetImage(display, target, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    unsigned *rgb;
    int i, k;
    if (!image)
        return NULL;
    rgb = malloc(sizeof *rgb * (size_t)width * (size_t)height);
    for (k = 0; k < height; k++)
        for (i = 0; i < width; i++)
            rgb[k * width + i] = pixel_rgb(XGetPixel(image, i, k));
    XDestroyImage(image);
    return rgb;
}

static int near(unsigned a, unsigned b)
{
    int shift;
    for (shift = 0; shift < 24; shift += 8)
        if (abs((int)(a >> shift & 0xFF) - (int)(b >> shift & 0xFF)) > TOLERANCE)
            return 0;
    return 1;
}

static void check_at(int line, int x, int y, unsigned want)
{
    unsigned *got = grab(x, y, 1, 1);
    char text[128];
    if (!got || !near(*got, want)) {
        snprintf(text, sizeof text, "at %d %d: want %06X, got %06X", x, y, want, got ? *got : 0);
        fail(line, text);
    }
    free(got);
}

static void check_count(int line, int x, int y, int w, int h, unsigned want, int low, int high)
{
    unsigned *got = grab(x, y, w, h);
    char text[128];
    int i, n = 0;
    for (i = 0; got && i < w * h; i++)
        n += near(got[i], want);
    if (!got || n < low || n > high) {
        snprintf(text, sizeof text, "count %d %d %d %d of %06X: %d, want %d to %d", x, y, w, h, want, n, low, high);
        fail(line, text);
    }
    free(got);
}

static void window_size(int *width, int *height)
{
    XWindowAttributes a;
    XGetWindowAttributes(display, target, &a);
    *width = a.width;
    *height = a.height;
}

static void check_gif(int line, const char *file)
{
    int error, width, height, i, wrong = 0, first = -1;
    GifFileType *gif = DGifOpenFileName(file, &error);
    unsigned *got;
    char text[160];
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1 || !gif->SColorMap) {
        fail(line, "gif: cannot read the file");
        return;
    }
    window_size(&width, &height);
    if (gif->SWidth != width || gif->SHeight != height) {
        fail(line, "gif: size differs from the window");
    } else if ((got = grab(0, 0, width, height)) != NULL) {
        for (i = 0; i < width * height; i++) {
            GifColorType c = gif->SColorMap->Colors[gif->SavedImages[0].RasterBits[i]];
            if (!near(got[i], (unsigned)c.Red << 16 | (unsigned)c.Green << 8 | c.Blue) && wrong++ == 0)
                first = i;
        }
        if (wrong) {
            snprintf(text, sizeof text, "gif: %d pixels differ, first at %d %d", wrong, first % width, first / width);
            fail(line, text);
        }
        free(got);
    }
    DGifCloseFile(gif, &error);
}

static void save_png(int line, const char *file)
{
    int width, height;
    unsigned *rgb;
    window_size(&width, &height);
    if (!(rgb = grab(0, 0, width, height)) || png_write(file, width, height, rgb) != 0)
        fail(line, "png: cannot save");
    free(rgb);
}

static void send_key(KeySym sym)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xkey.type = KeyPress;
    e.xkey.display = display;
    e.xkey.window = target;
    e.xkey.root = DefaultRootWindow(display);
    e.xkey.time = CurrentTime;
    e.xkey.same_screen = True;
    e.xkey.keycode = XKeysymToKeycode(display, sym);
    XSendEvent(display, target, True, KeyPressMask, &e);
    XFlush(display);
}

static void send_click(int x, int y, int button)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xbutton.type = ButtonPress;
    e.xbutton.display = display;
    e.xbutton.window = target;
    e.xbutton.root = DefaultRootWindow(display);
    e.xbutton.time = CurrentTime;
    e.xbutton.same_screen = True;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.button = (unsigned)button;
    XSendEvent(display, target, True, ButtonPressMask, &e);
    XFlush(display);
}

static void cover_and_uncover(void)
{
    int width, height;
    XSetWindowAttributes a;
    Window cover;
    window_size(&width, &height);
    a.override_redirect = True;
    a.background_pixel = WhitePixel(display, DefaultScreen(display));
    cover = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1024, 768, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(display, cover);
    XSync(display, False);
    usleep(100000);
    XDestroyWindow(display, cover);
    XSync(display, False);
    usleep(300000);     /* time for the program to repair what was exposed */
}

static void type_text(const char *text)
{
    char name[2] = {0, 0};
    for (; *text; text++) {
        name[0] = *text;
        send_key(XStringToKeysym(name));
    }
}

static void run_line(int line, char *text)
{
    char word[16], arg[256];
    int x, y, w, h, low, high;
    unsigned rgb;
    KeySym sym;
    text[strcspn(text, "\n")] = '\0';
    if (sscanf(text, "%15s", word) != 1 || word[0] == '#' || strcmp(word, "out") == 0 ||
        strcmp(word, "took") == 0 || strcmp(word, "err") == 0 || strcmp(word, "status") == 0)
        return;
    if (strcmp(word, "window") == 0 && sscanf(text, "%*s %255[^\n]", arg) == 1) {
        if (!wait_for_window(arg)) {
            fail(line, "no such window");
            exit(1);
        }
    } else if (!target) {
        fail(line, "no window chosen yet");
    } else if (strcmp(word, "at") == 0 && sscanf(text, "%*s %d %d %x", &x, &y, &rgb) == 3) {
        check_at(line, x, y, rgb);
    } else if (strcmp(word, "count") == 0 &&
               sscanf(text, "%*s %d %d %d %d %x %d %d", &x, &y, &w, &h, &rgb, &low, &high) == 7) {
        check_count(line, x, y, w, h, rgb, low, high);
    } else if (strcmp(word, "gif") == 0 && sscanf(text, "%*s %255s", arg) == 1) {
        check_gif(line, arg);
    } else if (strcmp(word, "png") == 0 && sscanf(text, "%*s %255s", arg) == 1) {
        save_png(line, arg);
    } else if (strcmp(word, "pause") == 0 && sscanf(text, "%*s %d", &x) == 1) {
        XSync(display, False);
        usleep((useconds_t)x * 1000);
    } else if (strcmp(word, "file") == 0 && sscanf(text, "%*s %255s", arg) == 1) {
        FILE *f = fopen(arg, "w");
        if (!f || fclose(f) != 0)
            fail(line, "file: cannot create it");
    } else if (strcmp(word, "cover") == 0) {
        cover_and_uncover();
    } else if (strcmp(word, "click") == 0 && sscanf(text, "%*s %d %d %d", &x, &y, &w) == 3) {
        send_click(x, y, w);
    } else if (strcmp(word, "keys") == 0 && sscanf(text, "%*s %255s", arg) == 1) {
        type_text(arg);
    } else if (strcmp(word, "key") == 0 && sscanf(text, "%*s %255s", arg) == 1
               && (sym = XStringToKeysym(arg)) != NoSymbol) {
        send_key(sym);
    } else {
        fail(line, "cannot read this line");
    }
}

int main(int argc, char **argv)
{
    char text[512];
    int line = 0;
    FILE *cases;
    if (argc != 2 || !(cases = fopen(argv[1], "r"))) {
        fprintf(stderr, "usage: ixcheck CASE-FILE\n");
        return 2;
    }
    if (!(display = XOpenDisplay(NULL))) {
        fprintf(stderr, "ixcheck: no display\n");
        return 2;
    }
    while (fgets(text, sizeof text, cases))
        run_line(++line, text);
    XCloseDisplay(display);
    return failures ? 1 : 0;
}
