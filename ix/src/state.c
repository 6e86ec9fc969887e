/* state.c - the one state of the library and the lookups of windows and
 * colours that every routine starts with. */
#include <stdarg.h>
#include <stdio.h>
#include "ix_state.h"

IxState ix = {
    .attr = {
        .line_colour = 15, .line_width = 0,
        .fill_colour = 15, .fill_style = 0, .fill_index = 1,
        .marker_colour = 15, .marker_type = 3, .marker_size = 5,
        .text_colour = 15,
        .background = 0,
    },
    /* The BASIC colours; the rest of the palette starts black. */
    .palette = {
        {0x000000}, {0x0000AA}, {0x00AA00}, {0x00AAAA}, {0xAA0000}, {0xAA00AA}, {0xAA5500}, {0xAAAAAA},
        {0x555555}, {0x5555FF}, {0x55FF55}, {0x55FFFF}, {0xFF5555}, {0xFF55FF}, {0xFFFF55}, {0xFFFFFF},
    },
};

void ix_warn(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
}

/* Once all windows are closed, drawing goes nowhere: said once. */
IxWindow *ix_current_window(void)
{
    if (ix.display == NULL || ix.current == 0) {
        if (ix.opened_any && !ix.warned_closed) {
            ix.warned_closed = 1;
            ix_warn("ix: the window is closed: drawing and window statements are ignored\n");
        }
        return NULL;
    }
    return &ix.windows[ix.current];
}

IxWindow *ix_window_numbered(int number)
{
    if (number == 0 || number == -1)
        return ix_current_window();
    if (ix.display == NULL || number < 1 || number > IX_MAX_WINDOWS)
        return NULL;
    return ix.windows[number].open ? &ix.windows[number] : NULL;
}

int ix_window_number(IxWindow *w)
{
    return (int)(w - ix.windows);
}

int ix_valid_colour(int colour)
{
    return colour >= 0 && colour < IX_PALETTE_SIZE;
}
