/* png_write.c - a small PNG writer (one IDAT chunk, no row filters) on
 * zlib, so the tests can save a window as a picture for the README. */
#include <stdio.h>
#include <stdlib.h>
#include <zlib.h>
#include "png_write.h"

/* Turns 0xRRGGBB pixels into a PNG file in memory-sized steps: png_write lays out all rows,
   compresses them in one go, and put_chunk frames each part with its length, type and checksum.
   Numbers go out high byte first, as PNG requires. A failed allocation, compression or write makes
   the result -1. */
static void put_u32(unsigned char *at, unsigned long v)
{
    at[0] = (unsigned char)(v >> 24);
    at[1] = (unsigned char)(v >> 16);
    at[2] = (unsigned char)(v >> 8);
    at[3] = (unsigned char)v;
}

/* The length counts the data alone, but the checksum covers type and data. */
static int put_chunk(FILE *out, const char *type, const unsigned char *data, unsigned long size)
{
    unsigned char head[8], tail[4];
    unsigned long crc = crc32(0, (const Bytef *)type, 4);
    put_u32(head, size);
    head[4] = (unsigned char)type[0]; head[5] = (unsigned char)type[1];
    head[6] = (unsigned char)type[2]; head[7] = (unsigned char)type[3];
    /* IEND has no data, and crc32 given a NULL buffer would return its start value and lose the
       checksum of the type. */
    if (size)
        crc = crc32(crc, data, (uInt)size);
    put_u32(tail, crc);
    return fwrite(head, 1, 8, out) == 8 && fwrite(data, 1, size, out) == size && fwrite(tail, 1, 4, out) == 4;
}

int png_write(const char *file, int width, int height, const unsigned *rgb)
{
    static const unsigned char signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    unsigned char header[13] = {0};
    /* One filter byte precedes each row: 300 pixels take 901 bytes. */
    unsigned long row = 1 + 3 * (unsigned long)width, raw_size = row * (unsigned long)height;
    /* Worst-case size for the buffer; compress2 replaces it with the length really used, which
       IDAT then gets. */
    uLongf packed_size = compressBound(raw_size);
    unsigned char *raw = malloc(raw_size), *packed = malloc(packed_size);
    FILE *out = fopen(file, "wb");
    int x, y, ok = raw && packed && out;
    for (y = 0; ok && y < height; y++) {
        unsigned char *r = raw + row * (unsigned long)y;
        r[0] = 0;       /* filter type none */
        for (x = 0; x < width; x++) {
            unsigned v = rgb[y * width + x];
            r[1 + 3 * x] = (unsigned char)(v >> 16);
            r[2 + 3 * x] = (unsigned char)(v >> 8);
            r[3 + 3 * x] = (unsigned char)v;
        }
    }
    put_u32(header, (unsigned long)width);
    put_u32(header + 4, (unsigned long)height);
    header[8] = 8;      /* bits per channel */
    header[9] = 2;      /* RGB */
    ok = ok && compress2(packed, &packed_size, raw, raw_size, 9) == Z_OK
         && fwrite(signature, 1, 8, out) == 8
         && put_chunk(out, "IHDR", header, 13)
         && put_chunk(out, "IDAT", packed, packed_size)
         && put_chunk(out, "IEND", NULL, 0);
    /* Buffered data may fail to reach the disk only at closing. */
    if (out && fclose(out) != 0)
        ok = 0;
    free(raw);
    free(packed);
    return ok ? 0 : -1;
}
