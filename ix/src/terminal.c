/* terminal.c - the terminal's keys for the programs of QuickBASIC's
 * screens before their first SCREEN and after SCREEN 0.  Bytes are read
 * in raw mode (the terminal is back in its own mode between reads) into a
 * buffer, which INKEY$ takes one key at a time from and SLEEP fills
 * without taking from: the key that ends SLEEP is still there for
 * INKEY$.  Standard input that is not a terminal is read as it is. */
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <sys/select.h>
#include "qb_state.h"

#define CTRL_C 3
#define ESCAPE '\033'

static char bytes[64];
static size_t count;

/* The sequences of xterm, VT100/VT220, rxvt and the Linux console, and
 * the PC scan codes INKEY$ gives for them after the character 1. */
static const struct { const char *sequence; unsigned char code; } terminal_keys[] = {
    {"\033OP", 59}, {"\033OQ", 60}, {"\033OR", 61}, {"\033OS", 62},
    {"\033[11~", 59}, {"\033[12~", 60}, {"\033[13~", 61}, {"\033[14~", 62},
    {"\033[[A", 59}, {"\033[[B", 60}, {"\033[[C", 61}, {"\033[[D", 62}, {"\033[[E", 63},
    {"\033[15~", 63}, {"\033[17~", 64}, {"\033[18~", 65}, {"\033[19~", 66},
    {"\033[20~", 67}, {"\033[21~", 68}, {"\033[23~", 133}, {"\033[24~", 134},
    {"\033[2~", 82}, {"\033[H", 71}, {"\033OH", 71}, {"\033[1~", 71}, {"\033[7~", 71},
    {"\033[5~", 73}, {"\033[3~", 83}, {"\033[F", 79}, {"\033OF", 79}, {"\033[4~", 79},
    {"\033[8~", 79}, {"\033[6~", 81}, {"\033[A", 72}, {"\033OA", 72}, {"\033[D", 75},
    {"\033OD", 75}, {"\033[B", 80}, {"\033OB", 80}, {"\033[C", 77}, {"\033OC", 77},
};

/* Adds what standard input has to the buffer, waiting at most `seconds`
 * for it on a terminal (< 0: as long as it takes).  Returns the bytes
 * added (1 when the buffer is full), -1 at the end of the input. */
static int fill(double seconds)
{
    struct termios saved, raw;
    ssize_t n;
    int terminal = isatty(0) && tcgetattr(0, &saved) == 0;
    if (count == sizeof bytes)
        return 1;
    if (terminal) {
        raw = saved;
        raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO | ISIG);
        raw.c_iflag &= ~(tcflag_t)(ICRNL | IXON);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(0, TCSANOW, &raw);
        if (seconds != 0) {
            fd_set ready;
            struct timeval tv;
            FD_ZERO(&ready);
            FD_SET(0, &ready);
            tv.tv_sec = (long)seconds;
            tv.tv_usec = (long)((seconds - (double)tv.tv_sec) * 1e6);
            select(1, &ready, NULL, NULL, seconds < 0 ? NULL : &tv);
        }
    }
    n = read(0, bytes + count, sizeof bytes - count);
    if (terminal)
        tcsetattr(0, TCSANOW, &saved);
    if (n > 0 && terminal && memchr(bytes + count, CTRL_C, (size_t)n))
        exit(0);
    if (n > 0)
        count += (size_t)n;
    return n > 0 ? (int)n : n == 0 && !terminal ? -1 : 0;
}

/* The length of the first key in the buffer: a sequence of a special
 * key, an unknown sequence up to the next Escape, or one character. */
static size_t first_key(int *code)
{
    size_t i, n;
    *code = 0;
    for (i = 0; i < sizeof terminal_keys / sizeof terminal_keys[0]; i++) {
        n = strlen(terminal_keys[i].sequence);
        if (n <= count && memcmp(bytes, terminal_keys[i].sequence, n) == 0) {
            *code = terminal_keys[i].code;
            return n;
        }
    }
    if (bytes[0] != ESCAPE)
        return 1;
    for (n = 1; n < count && bytes[n] != ESCAPE; n++)
        ;
    return n;
}

void ix_terminal_key(char *key, size_t size)
{
    size_t n;
    int code;
    key[0] = '\0';
    if (count == 0 && fill(0) <= 0)
        return;
    n = first_key(&code);
    if (code) {
        key[0] = 1;
        key[1] = (char)code;
        key[2] = '\0';
    } else {
        size_t kept = n < size ? n : size - 1;
        memcpy(key, bytes, kept);
        key[kept] = '\0';
    }
    count -= n;
    memmove(bytes, bytes + n, count);
}

void ix_terminal_sleep(double seconds)
{
    double until = qb_now() + seconds;
    if (!isatty(0)) {
        struct timespec t;
        if (!(seconds > 0)) {
            fill(-1);
            return;
        }
        t.tv_sec = (time_t)seconds;
        t.tv_nsec = (long)((seconds - (double)t.tv_sec) * 1e9);
        nanosleep(&t, NULL);
        return;
    }
    fill(0);    /* keys typed before do not end it */
    for (;;) {
        double left = seconds > 0 ? until - qb_now() : -1;
        if (seconds > 0 && left <= 0)
            return;
        if (fill(left) != 0)
            return;
    }
}
