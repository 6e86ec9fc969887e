/* inkey.c - INKEY_S for programs translated with -t, which get no
 * terminal keyboard code of their own: the next key pressed in a graphics
 * window.  It is alone in its file so that a program that brings its own
 * INKEY_S still links with the library.  On a QuickBASIC graphics screen
 * it does not wait, as INKEY$ does not; before the first SCREEN and after
 * SCREEN 0 it reads the terminal in the same way. */
#include <string.h>
#include <termios.h>
#include <unistd.h>
#include <stdlib.h>
#include "qb_state.h"

#define CTRL_C 3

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

/* The bytes waiting on standard input, without waiting for them when it
 * is a terminal (switched to raw input for the read and back); one key's
 * sequence of them, a special key as 1 and its scan code. */
static void terminal_key(char *key, size_t size)
{
    struct termios saved, raw;
    ssize_t len;
    size_t i;
    int terminal = tcgetattr(0, &saved) == 0;
    if (terminal) {
        raw = saved;
        raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO | ISIG);
        raw.c_iflag &= ~(tcflag_t)(ICRNL | IXON);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(0, TCSANOW, &raw);
    }
    len = read(0, key, size - 1);
    if (terminal)
        tcsetattr(0, TCSANOW, &saved);
    key[len > 0 ? len : 0] = '\0';
    if (len <= 0)
        return;
    if (terminal && key[0] == CTRL_C)
        exit(0);
    for (i = 1; key[i] && key[i] != '\033'; i++)
        ;
    key[i] = '\0';
    for (i = 0; i < sizeof terminal_keys / sizeof terminal_keys[0]; i++)
        if (strcmp(key, terminal_keys[i].sequence) == 0) {
            key[0] = 1;
            key[1] = (char)terminal_keys[i].code;
            key[2] = '\0';
            return;
        }
}

char *INKEY_S(void)
{
    static char key[33];
    if (qb_ready()) {
        /* QuickBASIC's screens: the next key typed, "" when there is none. */
        qb_show_soon();
        ix_poll_keys();
        ix_pop_key(key, sizeof key);
        return key;
    }
    if (ix.display == NULL || ix.current == 0) {
        /* asked quietly: after SCREEN 0 no window is a normal state */
        terminal_key(key, sizeof key);
        return key;
    }
    XFlush(ix.display);
    ix_next_key(key, sizeof key);
    return key;
}
