/* gif.c - GIF files: saving the current window (ixdogif), drawing a file
 * into it (ixldgif) and reading a file's size and colour count (gifinfo).
 * A window of at most 256 colours is saved exactly; one with more gets a
 * reduced colour table. */
#include <stdlib.h>
#include <string.h>
#include <gif_lib.h>
#include "ix_state.h"

/* Turns window pixels into a GIF and GIF frames into window pixels. On saving, each pixel becomes
   an index into at most 256 colours: an exact lookup is tried first, and giflib's quantizer takes
   over when there are too many. On loading, the whole file is read into memory, then one frame is
   converted through its colour table and its opaque pixels are drawn. Failures come back as -1. */
typedef struct {
    int count;
    GifColorType colours[256];
    GifByteType *indexes;           /* one per pixel */
} IndexedImage;

/* The hash shift by 22 leaves ten bits, 0 to 1023, so the two must change together. At most 256
   slots fill, so probing always meets an empty one. */
#define SLOTS 1024                  /* hash slots for up to 256 colours */

/* Returns the index of a colour, adding it when new, or -1 when it would be the 257th. A negative
   value marks an empty slot, so keys needs no initial contents. */
static int table_index(unsigned *keys, int *values, IndexedImage *out, unsigned rgb)
{
    unsigned h = (rgb * 2654435761u) >> 22;
    while (values[h] >= 0 && keys[h] != rgb)
        h = (h + 1) % SLOTS;
    if (values[h] < 0) {
        if (out->count == 256)
            return -1;
        keys[h] = rgb;
        values[h] = out->count;
        out->colours[out->count].Red = (GifByteType)(rgb >> 16);
        out->colours[out->count].Green = (GifByteType)(rgb >> 8);
        out->colours[out->count].Blue = (GifByteType)rgb;
        out->count++;
    }
    return values[h];
}

static int index_exactly(const unsigned *rgb, size_t pixels, IndexedImage *out)
{
    unsigned keys[SLOTS];
    int values[SLOTS], v;
    size_t i;
    memset(values, -1, sizeof values);
    out->count = 0;
    for (i = 0; i < pixels; i++) {
        if ((v = table_index(keys, values, out, rgb[i])) < 0)
            return -1;
        out->indexes[i] = (GifByteType)v;
    }
    return 0;
}

static int index_reduced(const unsigned *rgb, int width, int height, IndexedImage *out)
{
    size_t i, pixels = (size_t)width * (size_t)height;
    /* GifQuantizeBuffer wants red, green and blue as separate arrays, so one block holds them end
       to end. size goes in as the largest table allowed and comes back as the number of colours
       made. */
    GifByteType *planes = malloc(3 * pixels);
    int size = 256, result;
    if (!planes)
        return -1;
    for (i = 0; i < pixels; i++) {
        planes[i] = (GifByteType)(rgb[i] >> 16);
        planes[pixels + i] = (GifByteType)(rgb[i] >> 8);
        planes[2 * pixels + i] = (GifByteType)rgb[i];
    }
    result = GifQuantizeBuffer((unsigned)width, (unsigned)height, &size, planes, planes + pixels,
                               planes + 2 * pixels, out->indexes, out->colours);
    out->count = size;
    free(planes);
    return result == GIF_OK ? 0 : -1;
}

static int write_gif(const char *file, int width, int height, IndexedImage *image)
{
    /* A GIF colour table has a power of two entries: 5 colours need 3 bits and so 8 entries, the
       last three black. */
    int error, bits = GifBitSize(image->count), row, ok;
    ColorMapObject *map = GifMakeMapObject(1 << bits, NULL);
    GifFileType *gif;
    if (!map)
        return -1;
    memset(map->Colors, 0, sizeof(GifColorType) * (size_t)(1 << bits));
    memcpy(map->Colors, image->colours, sizeof(GifColorType) * (size_t)image->count);
    if (!(gif = EGifOpenFileName(file, false, &error))) {
        GifFreeMapObject(map);
        return -1;
    }
    ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK
      && EGifPutImageDesc(gif, 0, 0, width, height, false, NULL) == GIF_OK;
    for (row = 0; ok && row < height; row++)
        ok = EGifPutLine(gif, image->indexes + (size_t)row * (size_t)width, width) == GIF_OK;
    /* The close stands first in the condition so that it runs even after a failed write. */
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? 0 : -1;
}

/* The lowest palette number drawn in this colour, or -1.  Only entries
 * that have been drawn with have a pixel to compare. */
static int palette_number(unsigned rgb)
{
    int k;
    /* Compares the colour the display gives back, not the requested one, because ix_read_rgb gets
       its pixels through the same conversion. */
    for (k = 0; k < IX_PALETTE_SIZE; k++)
        if (ix.palette[k].has_pixel && ix_pixel_rgb(ix.palette[k].pixel) == rgb)
            return k;
    return -1;
}

/* A colour's index in the file is its BASIC colour number where it has
 * one; the others take the free indexes from 0 up. */
static void index_by_palette(size_t pixels, IndexedImage *image)
{
    /* Palette numbers are reserved in a first pass, so that the second cannot give away one that a
       later colour needs. With colours numbered 15, none and 0, the middle one gets index 1 and
       count becomes 16. */
    int map[256], taken[256] = {0}, j, free_index = 0, top = 0;
    GifColorType colours[256];
    size_t i;
    for (j = 0; j < image->count; j++) {
        GifColorType c = image->colours[j];
        int k = palette_number((unsigned)c.Red << 16 | (unsigned)c.Green << 8 | c.Blue);
        map[j] = k >= 0 && !taken[k] ? k : -1;
        if (map[j] >= 0)
            taken[map[j]] = 1;
    }
    for (j = 0; j < image->count; j++) {
        if (map[j] < 0) {
            while (taken[free_index])
                free_index++;
            map[j] = free_index;
            taken[free_index] = 1;
        }
        if (map[j] + 1 > top)
            top = map[j] + 1;
    }
    memset(colours, 0, sizeof colours);
    for (j = 0; j < image->count; j++)
        colours[map[j]] = image->colours[j];
    memcpy(image->colours, colours, sizeof colours);
    for (i = 0; i < pixels; i++)
        image->indexes[i] = (GifByteType)map[image->indexes[i]];
    image->count = top;
}

int ixdogif(char *file)
{
    IxWindow *w = ix_current_window();
    IndexedImage image;
    unsigned *rgb;
    size_t pixels;
    int result = -1;
    if (!w || !file)
        return -1;
    pixels = (size_t)w->width * (size_t)w->height;
    rgb = ix_read_rgb(w, 0, 0, w->width, w->height);
    image.indexes = malloc(pixels);
    if (rgb && image.indexes) {
        /* A failed exact pass leaves indexes partly filled, and the quantizer starts again from
           rgb. A count of 0 marks that both failed and keeps write_gif from running. */
        if (index_exactly(rgb, pixels, &image) == 0)
            index_by_palette(pixels, &image);
        else if (index_reduced(rgb, w->width, w->height, &image) != 0)
            image.count = 0;
        if (image.count > 0)
            result = write_gif(file, w->width, w->height, &image);
    }
    if (result != 0)
        ix_warn("ix: cannot write the GIF file %s\n", file);
    free(rgb);
    free(image.indexes);
    return result;
}

/* A caller's value other than -1 overrides the file. NO_TRANSPARENT_COLOR is itself -1, which
   equals no raster byte, so such a frame has no transparent pixels. */
static int transparent_index(GifFileType *gif, int image, int transparent)
{
    GraphicsControlBlock control;
    if (transparent != -1)
        return transparent;
    if (DGifSavedExtensionToGCB(gif, image, &control) == GIF_OK)
        return control.TransparentColor;
    return NO_TRANSPARENT_COLOR;
}

static int draw_frame(IxWindow *w, int x, int y, GifFileType *gif, int image, int transparent)
{
    SavedImage *frame = &gif->SavedImages[image];
    ColorMapObject *map = frame->ImageDesc.ColorMap ? frame->ImageDesc.ColorMap : gif->SColorMap;
    int width = frame->ImageDesc.Width, height = frame->ImageDesc.Height;
    size_t i, pixels = (size_t)width * (size_t)height;
    unsigned *rgb = malloc(sizeof *rgb * pixels);
    unsigned char *skip = malloc(pixels);
    int t = transparent_index(gif, image, transparent), result = -1;
    if (map && rgb && skip && frame->RasterBits) {
        for (i = 0; i < pixels; i++) {
            int c = frame->RasterBits[i];
            /* Indexes past the end of the table are skipped like transparent ones; this must be
               settled before Colors[c] is read. */
            skip[i] = c == t || c >= map->ColorCount;
            rgb[i] = skip[i] ? 0 : (unsigned)map->Colors[c].Red << 16 | (unsigned)map->Colors[c].Green << 8
                                   | map->Colors[c].Blue;
        }
        ix_write_rgb(w, x + frame->ImageDesc.Left, y + frame->ImageDesc.Top, width, height, rgb, skip, 0);
        result = 0;
    }
    free(rgb);
    free(skip);
    return result;
}

int ixldgif(int x, int y, char *file, int image, int transparent)
{
    IxWindow *w = ix_current_window();
    GifFileType *gif;
    int error, result = -1;
    if (!w || !file)
        return -1;
    if (!(gif = DGifOpenFileName(file, &error))) {
        ix_warn("ix: cannot read the GIF file %s: %s\n", file, GifErrorString(error));
        return -1;
    }
    /* DGifSlurp fills ImageCount and SavedImages, so the frame number, counted from 0, can only be
       checked after it. */
    if (DGifSlurp(gif) != GIF_OK)
        ix_warn("ix: cannot read the GIF file %s: %s\n", file, GifErrorString(gif->Error));
    else if (image < 0 || image >= gif->ImageCount)
        ix_warn("ix: the GIF file %s has no image %d\n", file, image);
    else
        result = draw_frame(w, x, y, gif, image, transparent);
    DGifCloseFile(gif, &error);
    return result;
}

/* info needs room for three shorts: width, height and colour count. They are zeroed first, so a
   failed read leaves zeros. */
int gifinfo(char *file, short *info)
{
    GifFileType *gif;
    ColorMapObject *map;
    int error, result = -1;
    if (!info)
        return -1;
    info[0] = info[1] = info[2] = 0;
    if (!file || !(gif = DGifOpenFileName(file, &error)))
        return -1;
    /* Opening has already read the shared table, so the frames are read only when there is none.
       ColorCount is the table's size: 5 colours saved by write_gif report 8. */
    map = gif->SColorMap;
    if (!map && DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0)
        map = gif->SavedImages[0].ImageDesc.ColorMap;
    if (map) {
        info[0] = (short)gif->SWidth;
        info[1] = (short)gif->SHeight;
        info[2] = (short)map->ColorCount;
        result = 0;
    }
    DGifCloseFile(gif, &error);
    return result;
}
