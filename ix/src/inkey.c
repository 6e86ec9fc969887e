/* inkey.c - INKEY_S for programs translated with -t, which get no
 * terminal keyboard code of their own: the next key pressed in a graphics
 * window.  It is alone in its file so that a program that brings its own
 * INKEY_S still links with the library.  On a QuickBASIC graphics screen
 * it does not wait, as INKEY$ does not; before the first SCREEN and after
 * SCREEN 0 it reads the terminal in the same way. */
#include "qb_state.h"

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
        ix_terminal_key(key, sizeof key);
        return key;
    }
    XFlush(ix.display);
    ix_next_key(key, sizeof key);
    return key;
}
