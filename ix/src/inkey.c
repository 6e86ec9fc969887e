/* inkey.c - INKEY_S for programs translated with -t, which get no
 * terminal keyboard code of their own: the next key pressed in a graphics
 * window.  It is alone in its file so that a program that brings its own
 * INKEY_S still links with the library.  On a QuickBASIC graphics screen
 * it does not wait, as INKEY$ does not. */
#include <unistd.h>
#include "qb_state.h"

char *INKEY_S(void)
{
    static char key[33];
    ssize_t len;
    if (qb_ready()) {
        /* QuickBASIC's screens: the next key typed, "" when there is none. */
        qb_show_soon();
        ix_poll_keys();
        ix_pop_key(key, sizeof key);
        return key;
    }
    if (!ix_current_window()) {
        /* No window to read from: the terminal's next bytes, "" at the end. */
        len = read(0, key, sizeof key - 1);
        key[len > 0 ? len : 0] = '\0';
        return key;
    }
    XFlush(ix.display);
    ix_next_key(key, sizeof key);
    return key;
}

