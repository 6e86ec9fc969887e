/* png_write.h - writes 0xRRGGBB pixels as an 8-bit RGB PNG file. */
#ifndef PNG_WRITE_H
#define PNG_WRITE_H
int png_write(const char *file, int width, int height, const unsigned *rgb);
#endif
