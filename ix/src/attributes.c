/* attributes.c - the routines that set the drawing state: colours, line
 * width and dashes, fill style, markers, text alignment, background and
 * draw mode.  They only record values, so they work before a window is
 * open; a value out of range returns -1 and leaves the state as it was. */
#include "ix_state.h"

static int set_colour(int *attribute, int colour)
{
    if (!ix_valid_colour(colour))
        return -1;
    *attribute = colour;
    return 0;
}

int ixsetlc(int colour) { return set_colour(&ix.attr.line_colour, colour); }
int ixsetfc(int colour) { return set_colour(&ix.attr.fill_colour, colour); }
int ixsetmc(int colour) { return set_colour(&ix.attr.marker_colour, colour); }
int ixsettc(int colour) { return set_colour(&ix.attr.text_colour, colour); }

int ixsetbg(int colour) { return set_colour(&ix.attr.background, colour); }

int ixsetln(int width)
{
    if (width < 0 || width > 255)
        return -1;
    ix.attr.line_width = width;
    return 0;
}

int ixsetls(int count, short *dashes)
{
    int i;
    if (count < 0 || count > IX_MAX_DASHES || (count > 0 && dashes == NULL))
        return -1;
    if (count == 1 && dashes[0] == 0)
        count = 0;              /* SET DMOD 0: solid */
    for (i = 0; i < count; i++)
        if (dashes[i] < 1 || dashes[i] > 255)
            return -1;
    for (i = 0; i < count; i++)
        ix.attr.dashes[i] = (char)dashes[i];
    ix.attr.dash_count = count;
    return 0;
}

int ixsetfs(int style, int index)
{
    if (style < 0 || style > 3)
        return -1;
    ix.attr.fill_style = style;
    ix.attr.fill_index = index;
    return 0;
}

int ixsetmts(int type, int size)
{
    if (type < 1 || type > 5 || size < 1)
        return -1;
    ix.attr.marker_type = type;
    ix.attr.marker_size = size;
    ix.attr.marker_points = 0;
    return 0;
}

int ixsetms(int shape, int size, short (*points)[2])
{
    int i;
    if (shape == 0)
        return ixsetmts(3, size);
    if (shape != 1 || size < 1 || size > IX_MAX_MARKER_POINTS || points == NULL)
        return -1;
    for (i = 0; i < size; i++) {
        ix.attr.marker_shape[i].x = points[i][0];
        ix.attr.marker_shape[i].y = points[i][1];
    }
    ix.attr.marker_points = size;
    return 0;
}

int ixsetta(int horizontal, int vertical)
{
    if (horizontal < 0 || horizontal > 3 || vertical < 0 || vertical > 5)
        return -1;
    ix.attr.text_halign = horizontal;
    ix.attr.text_valign = vertical;
    return 0;
}

int ixdrmde(int mode)
{
    if (mode != 0 && mode != 1)
        return -1;
    ix.attr.xor_mode = mode;
    return 0;
}
