/* keys.c - key presses in the library's windows as text: characters as
 * typed, keys without a character as the character 1 and the key's PC
 * scan code, which is how the terminal INKEY$ of translated programs
 * reports them.  Ctrl-C ends the program, as it does on the terminal. */
#include <stdlib.h>
#include <string.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include "ix_state.h"

#define CTRL_C 3

static const struct { KeySym key; unsigned char code; } special_keys[] = {
    {XK_F1, 59}, {XK_F2, 60}, {XK_F3, 61}, {XK_F4, 62}, {XK_F5, 63}, {XK_F6, 64},
    {XK_F7, 65}, {XK_F8, 66}, {XK_F9, 67}, {XK_F10, 68}, {XK_F11, 133}, {XK_F12, 134},
    {XK_Insert, 82}, {XK_Home, 71}, {XK_Prior, 73}, {XK_Delete, 83}, {XK_End, 79}, {XK_Next, 81},
    {XK_Up, 72}, {XK_Left, 75}, {XK_Down, 80}, {XK_Right, 77},
    {XK_KP_Insert, 82}, {XK_KP_Home, 71}, {XK_KP_Prior, 73}, {XK_KP_Delete, 83}, {XK_KP_End, 79},
    {XK_KP_Next, 81}, {XK_KP_Up, 72}, {XK_KP_Left, 75}, {XK_KP_Down, 80}, {XK_KP_Right, 77},
};

/* The text of one key press, "" for keys that give none (Shift ...). */
static int key_text(XKeyEvent *key, char *text, int size)
{
    KeySym sym;
    size_t i;
    int len = XLookupString(key, text, size - 1, &sym, NULL);
    for (i = 0; i < sizeof special_keys / sizeof special_keys[0]; i++)
        if (special_keys[i].key == sym) {
            text[0] = 1;
            text[1] = (char)special_keys[i].code;
            len = 2;
        }
    text[len < 0 ? 0 : len] = '\0';
    if (len == 1 && text[0] == CTRL_C) {
        ix.user_ended = 1;
        exit(0);
    }
    return len;
}

#define QUEUE 64
static char queue[QUEUE][8];
static int queue_start, queue_count;

int ix_poll_keys(void)
{
    XEvent event;
    char text[8];
    if (!ix.display)
        return 0;
    while (XPending(ix.display)) {
        XNextEvent(ix.display, &event);
        if (event.type == KeyPress) {
            /* A full queue drops the key, as the PC's keyboard buffer does. */
            if (key_text(&event.xkey, text, sizeof text) > 0 && queue_count < QUEUE) {
                memcpy(queue[(queue_start + queue_count) % QUEUE], text, sizeof text);
                queue_count++;
            }
        } else {
            ix_handle_event(&event);
        }
    }
    return queue_count;
}

int ix_pop_key(char *text, int size)
{
    int len;
    text[0] = '\0';
    if (queue_count == 0 || size < 1)
        return 0;
    strncpy(text, queue[queue_start], (size_t)size - 1);
    text[size - 1] = '\0';
    queue_start = (queue_start + 1) % QUEUE;
    queue_count--;
    len = (int)strlen(text);
    return len;
}

int ix_next_key(char *text, int size)
{
    XEvent event;
    int len;
    if (queue_count > 0)
        return ix_pop_key(text, size);
    do {
        ix_next_input_event(KeyPressMask, &event);
        len = key_text(&event.xkey, text, size);
    } while (len == 0);
    return len;
}

