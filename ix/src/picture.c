/* picture.c - GET, PUT and XANIM: a window area kept in the BASIC
 * program's array.  The array holds two 4-byte words (width with a mark in
 * its upper half, height) and then one 0xRRGGBB word per pixel, row by
 * row, so a picture does not depend on the display or the palette. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include "ix_state.h"

#define PICTURE_MARK 0x49580000u    /* "IX" */
#define PICTURE_MAX_SIDE 0xFFFF

static uint32_t word_at(const void *image, size_t index)
{
    uint32_t v;
    memcpy(&v, (const char *)image + 4 * index, 4);
    return v;
}

static void put_word(void *image, size_t index, uint32_t v)
{
    memcpy((char *)image + 4 * index, &v, 4);
}

int ixpicget(int x, int y, int width, int height, void *image)
{
    IxWindow *w = ix_current_window();
    unsigned *rgb;
    size_t i, count = (size_t)width * (size_t)height;
    if (!w || !image || width < 1 || height < 1 || width > PICTURE_MAX_SIDE || height > PICTURE_MAX_SIDE)
        return -1;
    if (!(rgb = ix_read_rgb(w, x, y, width, height)))
        return -1;
    put_word(image, 0, PICTURE_MARK | (uint32_t)width);
    put_word(image, 1, (uint32_t)height);
    for (i = 0; i < count; i++)
        put_word(image, 2 + i, rgb[i]);
    free(rgb);
    return 0;
}

/* The stored size wins over the one the program passes again: it is what
 * the array really holds. */
static int put_part(int x, int y, const void *image, int from_x, int from_y,
                    int part_width, int part_height, int xor_mode)
{
    IxWindow *w = ix_current_window();
    unsigned *rgb;
    int width, height, i, k;
    if (!w || !image || (word_at(image, 0) & 0xFFFF0000u) != PICTURE_MARK)
        return -1;
    width = (int)(word_at(image, 0) & 0xFFFF);
    height = (int)word_at(image, 1);
    if (height < 1 || height > PICTURE_MAX_SIDE)
        return -1;
    if (from_x < 0 || from_y < 0 || from_x >= width || from_y >= height || part_width < 1 || part_height < 1)
        return -1;
    if (part_width > width - from_x) part_width = width - from_x;
    if (part_height > height - from_y) part_height = height - from_y;
    if (!(rgb = malloc(sizeof *rgb * (size_t)part_width * (size_t)part_height)))
        return -1;
    for (k = 0; k < part_height; k++)
        for (i = 0; i < part_width; i++)
            rgb[(size_t)k * (size_t)part_width + (size_t)i] =
                word_at(image, 2 + (size_t)(from_y + k) * (size_t)width + (size_t)(from_x + i));
    ix_write_rgb(w, x, y, part_width, part_height, rgb, NULL, xor_mode);
    free(rgb);
    return 0;
}

int ixpicput(int x, int y, void *image, int width, int height,
             int from_x, int from_y, int part_width, int part_height)
{
    (void)width;
    (void)height;
    return put_part(x, y, image, from_x, from_y, part_width, part_height, 0);
}

int ixpicanim(int x, int y, void *image, int width, int height,
              int from_x, int from_y, int part_width, int part_height)
{
    (void)width;
    (void)height;
    return put_part(x, y, image, from_x, from_y, part_width, part_height, 1);
}
