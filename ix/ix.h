/* ix.h - the ix graphics routines: windows, drawing, attributes, input and
 * GIF images on X11, for C programs translated from QuickBASIC by vorn.
 *
 * Calling convention.  A translated program includes this header.  Every
 * routine is defined with an int result and with promoted parameter types
 * only, so that a call made without this header behaves the same:
 *   - int     where a call passes an int, a short or a cast to int;
 *   - double  where a call passes a (float) cast or a literal like 6.2832;
 *   - a pointer where a call passes an array or the address of a variable.
 * Including this header in hand-written C is fine: the prototypes below are
 * exactly the definitions.
 *
 * Variables passed by address (&X in GCGET, XPOINTER and XGETGE) are taken
 * as float *, the C type of a BASIC variable without a type suffix (single
 * precision).  Use such variables there (X, Y, W, not X% or X#): a callee
 * cannot see the type of what it is given.
 *
 * Point arrays (LINE, MARKER, PLINE, PMARKER, FAREA) are short[n][2]:
 * row k holds x then y of point k, like the program's xy__pos.
 *
 * Window numbers start at 1 and are what ixopnwi returns.  Where a routine
 * takes a window number, 0 and -1 mean the current window (the one opened
 * or selected last).  Coordinates are window pixels, origin top left, y
 * down.  Colours are palette numbers 0 to 255; 0 to 15 start as the BASIC
 * colours (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
 * 7 white, 8 grey, 9 to 14 the light colours, 15 bright white), the others
 * start black; ixsetco changes an entry for what is drawn after it.
 *
 * Results.  0 means done.  A routine called before the display or a window
 * exists, with a bad window number or with a bad value returns -1 and
 * changes nothing.  Attribute routines only record a value, so they work
 * before the first window is opened (the SCREEN statement sets attributes
 * between ixopnds and ixopnwi).
 */
#ifndef IX_H
#define IX_H

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes an image of w by h pixels needs in a BASIC array (GET and PUT):
 * two 4-byte words of size, then one 4-byte 0xRRGGBB word per pixel.  For
 * an array of 4-byte elements (N% or single precision) DIM it with at
 * least 2 + w * h elements. */
#define IX_PICTURE_BYTES(w, h) (8 + 4 * (long)(w) * (long)(h))

/* Display and windows */
int ixopnds(char *display_name);          /* "" = $DISPLAY; -1 with a message on stderr when it can't be opened */
int ixopnwi(int x, int y, int width, int height, char *title, int flags);
                                          /* returns the window number; flags: reserved, pass 0 */
int ixselwi(int window);                  /* makes it current; returns its number */
int ixclswi(int window);                  /* closes it; another open window becomes current */
int ixupdwi(int mode);                    /* 0 = flush what was drawn, 1 = also wait until the server drew it */
int ixclrwi(void);                        /* fills the current window with the background colour */
int ixtitle(char *title, int window);
int ixcursor(int shape);                  /* a shape of <X11/cursorfont.h>, -1 = the default pointer */
int ixgetge(int window, float *x, float *y, float *width, float *height);
int ixwarp(int x, int y);                 /* moves the pointer within the current window */
int ixclip1(int window, int x1, int y1, int x2, int y2);  /* draw only inside this rectangle */
int ixnocli(int window);

/* Attributes (the drawing state shared by all windows) */
int ixsetco(int colour, int red, int green, int blue);        /* components 0 to 255 */
int ixgetcol(int colour, int *red, int *green, int *blue);    /* stores through non-null pointers */
int ixsetlc(int colour);                  /* lines, circles and points */
int ixsetln(int width);                   /* line width in pixels, 0 or 1 = thin */
int ixsetls(int count, short *dashes);    /* 0 = solid, else count on/off lengths (1 to 255);
                                           * one length of 0 is solid too */
int ixsetfc(int colour);                  /* filled areas */
int ixsetfs(int style, int index);        /* 0 hollow, 1 solid, 2 pattern, 3 hatch; index picks 1 to 6 */
int ixsetmc(int colour);                  /* markers */
int ixsetmts(int type, int size);         /* 1 dot, 2 plus, 3 asterisk, 4 circle, 5 cross; size in pixels */
int ixsetms(int shape, int size, short (*points)[2]);
                                          /* 0 = default marker of this size (points not read);
                                           * 1 = marker drawn as a polyline of `size` points around the centre */
int ixsettc(int colour);                  /* text */
int ixsetta(int horizontal, int vertical);/* h: 0/1 left, 2 centre, 3 right; v: 0/4 base line, 1/2 top, 3 middle, 5 bottom */
int ixsettf(int precision, char *font);   /* X font name; 1 when the font is missing (precision unused) */
int ixsetbg(int colour);                  /* used by ixclrwi */
int ixdrmde(int mode);                    /* 0 copy, 1 xor (drawing twice restores) */

/* Drawing in the current window */
int ixline(int count, short (*points)[2]);
int ixmarke(int count, short (*points)[2]);
int ixflare(int count, short (*points)[2]);           /* filled with the fill colour and style */
int ixbox(int x1, int x2, int y1, int y2, int mode);   /* mode 1 = fill style and colour, else outline */
int ixpset(int x, int y, int colour);                  /* colour -1 = line colour */
int ixcirc(int x, int y, int radius, double start, double end, double aspect);
                                          /* radians counter-clockwise from 3 o'clock; a negative angle also
                                           * draws the radius to it; aspect = y radius / x radius */
int ixtext(int mode, int x, int y, double angle, double scale, char *text);
                                          /* angle in degrees counter-clockwise; mode 1 also fills the text box
                                           * with the background colour */

/* Input from the graphics window */
int ixreqlo(int window, int echo, float *x, float *y);
                                          /* waits for a button press; returns its button 1 to 5;
                                           * echo != 0 shows a cross-hair pointer meanwhile */
int ixwptrq(float *x, float *y, float *buttons, int window, int mode);
                                          /* mode 0 waits for a button press, else asks at once; buttons = held
                                           * buttons as 1, 2, 4 for buttons 1 to 3; returns 1 inside the window */
int ixreqst(int x, int y, char *text);    /* reads a line typed in the window (echoed at x, y) into text
                                           * (room for 1024 bytes); returns its length */
char *INKEY_S(void);                      /* waits for a key in a window; special keys as "\001" + scan code */

/* Images */
int ixdogif(char *file);                  /* saves the current window */
int ixldgif(int x, int y, char *file, int image, int transparent);
                                          /* draws image number `image` (0 = first) of the file; colour index
                                           * `transparent` is left undrawn, -1 = the file's own choice */
int gifinfo(char *file, short *info);     /* info[0] width, info[1] height, info[2] colour table size */
int ixpicget(int x, int y, int width, int height, void *image);
int ixpicput(int x, int y, void *image, int width, int height,
             int from_x, int from_y, int part_width, int part_height);
int ixpicanim(int x, int y, void *image, int width, int height,
              int from_x, int from_y, int part_width, int part_height);
                                          /* like ixpicput, but xor: drawn over the background the image shows
                                           * in its colours, and a second call at the same place removes it */

/* QuickBASIC's graphics screens (SCREEN 1, 2, 7, 8, 9, 11, 12, 13): one
 * window of the mode's resolution, colours and palette, shown scaled
 * where the mode is small.  Coordinates are those of the statements:
 * pixels of the viewport, or WINDOW's logical ones.  A colour of -1 is the
 * default one; `step` makes a point relative to the graphics cursor.  The
 * screen is shown at least 60 times a second while the program draws,
 * and whenever it waits (SLEEP, WAIT, INKEY$). */
int ixqscreen(int mode);                  /* 0 closes the graphics screen */
int ixqpage(int active, int visual);      /* SCREEN's pages; -1 keeps one */
int ixqpcopy(int source, int destination);
int ixqcls(int what);                     /* -1 = CLS alone, else CLS 0, 1 or 2 */
int ixqcolor(int first, int second);      /* COLOR's two values, -1 = not given */
int ixqcolours(void);                     /* attributes of the open screen, 0 = none */
int ixqpalette(int attribute, double colour);
                                          /* VGA: 65536 * blue + 256 * green + red (0 to 63);
                                           * EGA modes 7 to 9: 0 to 63; -1 changes nothing */
int ixqpalreset(void);
int ixqsleep(double seconds);             /* 0 = until a key is pressed */
int ixqwait(int port, int and_mask, int xor_mask);  /* &H3DA, 8: the next frame at 60 Hz */
int ixqpset(int step, double x, double y, int colour, int preset);
int ixqline(int from, int step1, double x1, double y1, int step2, double x2, double y2,
            int colour, int box, int style);
                                          /* from 0 = from the cursor; box 1 = B, 2 = BF; style -1 = solid */
int ixqcirc(int step, double x, double y, double radius, int colour, double start, double end,
            double aspect, int given);    /* given: 1 start, 2 end, 4 aspect */
int ixqpaint(int step, double x, double y, int colour, char *tile, int border);
int ixqdraw(char *commands);
int ixqview(int given, int screen, int x1, int y1, int x2, int y2, int fill, int border);
int ixqwindow(int given, int screen, double x1, double y1, double x2, double y2);
double ixqpmap(double value, int n);
int ixqpoint(double x, double y);
double ixqpointn(int n);
int ixqget(int step1, double x1, double y1, int step2, double x2, double y2,
           void *array, long size, int element, int integer);
int ixqput(int step, double x, double y, void *array, long size, int element, int integer,
           int action);                  /* action 0 PSET, 1 PRESET, 2 AND, 3 OR, 4 XOR;
                                           * -1: off the screen, or the array too small */
int ixqlocate(int row, int column);       /* -1 = not given */
int ixqviewprint(int top, int bottom);    /* VIEW PRINT; -1, -1 = all rows */
int ixqwidth(int columns, int rows);      /* WIDTH: the text grid; -1 = not given */
int ixqprintf(const char *format, ...);   /* printf of PRINT: to the screen when one is open */
char *ixqinput(char *line, const char *prompt, int question);
                                          /* INPUT: a line typed into the window (at most 255
                                           * characters) into line, which needs 256 bytes */

#ifdef __cplusplus
}
#endif

#endif
