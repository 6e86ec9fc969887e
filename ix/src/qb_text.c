/* qb_text.c - PRINT, LOCATE, VIEW PRINT and CLS 2 on a graphics screen:
 * text in the mode's character cells (8 pixels wide, 8, 14 or 16 high),
 * drawn in the foreground colour on attribute 0, scrolling at the bottom
 * of the rows VIEW PRINT gives (all of them at first).  The glyphs
 * come from an X font of about the cell's size, each rendered once.
 * ixqprintf takes what printf would print, with the cursor and clear
 * escapes that LOCATE and CLS write to a terminal. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <X11/Xutil.h>
#include "qb_state.h"

static const char *const fonts_8[] = {"5x8", "6x9", "fixed", NULL};
static const char *const fonts_14[] = {"7x14", "8x13", "7x13", "fixed", NULL};
static const char *const fonts_16[] = {"8x16", "8x13", "9x15", "fixed", NULL};

void qb_text_reset(void)
{
    const char *const *names = qb.cell_height == 8 ? fonts_8 : qb.cell_height == 14 ? fonts_14 : fonts_16;
    if (qb.font)
        XFreeFont(ix.display, qb.font);
    qb.font = NULL;
    for (; *names && !qb.font; names++)
        qb.font = XLoadQueryFont(ix.display, *names);
    memset(qb.glyph_ready, 0, sizeof qb.glyph_ready);
    qb.text_row = qb.text_column = 1;
    qb.text_top = 1;
    qb.text_bottom = qb.rows;
}

/* The glyph's rows as bits, the font's cell centred in ours. */
static const unsigned char *glyph(unsigned char c)
{
    unsigned char *rows = qb.glyphs[c];
    Pixmap bits;
    GC gc;
    XImage *image;
    char text = (char)c;
    int x, y, h = qb.cell_height, ascent, left;
    if (qb.glyph_ready[c])
        return rows;
    qb.glyph_ready[c] = 1;
    memset(rows, 0, 16);
    if (!qb.font || c < 32)
        return rows;
    bits = XCreatePixmap(ix.display, RootWindow(ix.display, ix.screen), 8, (unsigned)h, 1);
    gc = XCreateGC(ix.display, bits, 0, NULL);
    XSetForeground(ix.display, gc, 0);
    XFillRectangle(ix.display, bits, gc, 0, 0, 8, (unsigned)h);
    XSetForeground(ix.display, gc, 1);
    XSetFont(ix.display, gc, qb.font->fid);
    ascent = qb.font->ascent + (h - qb.font->ascent - qb.font->descent) / 2;
    left = (8 - XTextWidth(qb.font, &text, 1)) / 2;
    XDrawString(ix.display, bits, gc, left > 0 ? left : 0, ascent, &text, 1);
    image = XGetImage(ix.display, bits, 0, 0, 8, (unsigned)h, 1, XYPixmap);
    if (image) {
        for (y = 0; y < h; y++)
            for (x = 0; x < 8; x++)
                if (XGetPixel(image, x, y))
                    rows[y] |= (unsigned char)(0x80 >> x);
        XDestroyImage(image);
    }
    XFreeGC(ix.display, gc);
    XFreePixmap(ix.display, bits);
    return rows;
}

static void put_char(unsigned char c)
{
    const unsigned char *rows = glyph(c);
    int x0 = (qb.text_column - 1) * 8, y0 = (qb.text_row - 1) * qb.cell_height, x, y;
    for (y = 0; y < qb.cell_height; y++)
        for (x = 0; x < 8; x++)
            qb.pixels[(size_t)(y0 + y) * (size_t)qb.width + (size_t)(x0 + x)] =
                (unsigned char)(rows[y] & (0x80 >> x) ? qb.foreground : 0);
    qb_mark(x0, y0, x0 + 7, y0 + qb.cell_height - 1);
}

/* The first pixel of a text row (1-based); the rows follow each other. */
static unsigned char *row_pixels(int row)
{
    return qb.pixels + (size_t)(row - 1) * (size_t)qb.cell_height * (size_t)qb.width;
}

static void scroll(void)
{
    size_t line = (size_t)qb.cell_height * (size_t)qb.width;
    memmove(row_pixels(qb.text_top), row_pixels(qb.text_top + 1),
            (size_t)(qb.text_bottom - qb.text_top) * line);
    memset(row_pixels(qb.text_bottom), 0, line);
    qb_mark(0, (qb.text_top - 1) * qb.cell_height, qb.width - 1, qb.text_bottom * qb.cell_height - 1);
}

static void new_line(void)
{
    qb.text_column = 1;
    if (qb.text_row < qb.text_bottom)
        qb.text_row++;
    else
        scroll();
}

void qb_clear_text_area(int colour)
{
    memset(row_pixels(qb.text_top), colour,
           (size_t)(qb.text_bottom - qb.text_top + 1) * (size_t)qb.cell_height * (size_t)qb.width);
    qb_mark(0, (qb.text_top - 1) * qb.cell_height, qb.width - 1, qb.text_bottom * qb.cell_height - 1);
    qb.text_row = qb.text_top;
    qb.text_column = 1;
}

/* VIEW PRINT top TO bottom; -1, -1 (VIEW PRINT alone) is the whole
 * screen.  The cursor goes to the first of the rows. */
int ixqviewprint(int top, int bottom)
{
    if (!qb_ready())
        return -1;
    if (top == -1 && bottom == -1) {
        top = 1;
        bottom = qb.rows;
    }
    if (top < 1 || bottom > qb.rows || top > bottom)
        return -1;
    qb.text_top = top;
    qb.text_bottom = bottom;
    qb.text_row = top;
    qb.text_column = 1;
    return 0;
}

int ixqlocate(int row, int column)
{
    if (!qb_ready())
        return -1;
    if ((row != -1 && (row < qb.text_top || row > qb.text_bottom)) ||
        (column != -1 && (column < 1 || column > qb.columns)))
        return -1;
    if (row != -1) qb.text_row = row;
    if (column != -1) qb.text_column = column;
    return 0;
}

/* ESC [ row ; column ; f or H, and ESC [ 2 J; others are skipped.
 * Returns the characters used after the ESC. */
static size_t escape(const char *s)
{
    int values[3] = {0, 0, 0}, n = 0;
    size_t i = 1;
    if (s[0] != '[')
        return 0;
    while (s[i] && (s[i] == ';' || (s[i] >= '0' && s[i] <= '9'))) {
        if (s[i] == ';') {
            if (n < 2) n++;
        } else {
            values[n] = values[n] * 10 + (s[i] - '0');
        }
        i++;
    }
    if (s[i] == 'H' || s[i] == 'f')
        ixqlocate(values[0] > 0 ? values[0] : 1, values[1] > 0 ? values[1] : 1);
    else if (s[i] == 'J')
        qb_clear_text_area(0);
    return s[i] ? i + 1 : i;
}

static void print_text(const char *s)
{
    for (; *s; s++) {
        unsigned char c = (unsigned char)*s;
        if (c == '\n') {
            new_line();
        } else if (c == '\r') {
            qb.text_column = 1;
        } else if (c == '\033') {
            s += escape(s + 1);
        } else if (c == '\t') {
            do
                print_text(" ");
            while ((qb.text_column - 1) % 8 != 0);
        } else if (c != '\a') {
            if (qb.text_column > qb.columns)
                new_line();
            put_char(c);
            qb.text_column++;
        }
    }
}

/* printf for PRINT: on the graphics screen when one is open, else on
 * standard output. */
int ixqprintf(const char *format, ...)
{
    va_list args;
    char small[256], *text = small;
    int n;
    va_start(args, format);
    if (!qb_ready()) {
        n = vprintf(format, args);
        va_end(args);
        return n;
    }
    n = vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0)
        return n;
    if ((size_t)n >= sizeof small) {
        if (!(text = malloc((size_t)n + 1)))
            return -1;
        va_start(args, format);
        vsnprintf(text, (size_t)n + 1, format, args);
        va_end(args);
    }
    print_text(text);
    if (text != small)
        free(text);
    qb_show_soon();
    return n;
}

#define INPUT_MAX 255

/* INPUT: the prompt (with "? " when `question`), then a line typed into
 * the window, echoed, Backspace taking back the last character, Enter
 * ending it.  Without a screen it reads the terminal as INPUT does.  The
 * line (at most 255 characters) goes into `line`, which is returned. */
char *ixqinput(char *line, const char *prompt, int question)
{
    char key[8];
    int n = 0;
    if (!qb_ready()) {
        printf(question ? "%s? " : "%s", prompt);
        if (!fgets(line, INPUT_MAX + 1, stdin)) {
            fprintf(stderr, "Input past end of file\n");
            exit(1);
        }
        line[strcspn(line, "\n")] = '\0';
        return line;
    }
    print_text(prompt);
    if (question)
        print_text("? ");
    for (;;) {
        qb_show();
        ix_next_key(key, sizeof key);
        if (key[0] == '\r' || key[0] == '\n')
            break;
        if (key[0] == '\b' || key[0] == 127) {
            if (n > 0 && qb.text_column > 1) {
                n--;
                qb.text_column--;
                put_char(' ');
            }
        } else if (key[0] >= 32 && n < INPUT_MAX) {
            line[n++] = key[0];
            key[1] = '\0';
            print_text(key);
        }
    }
    line[n] = '\0';
    new_line();
    qb_show();
    return line;
}
