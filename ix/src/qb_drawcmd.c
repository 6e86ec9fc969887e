/* qb_drawcmd.c - DRAW: QuickBASIC's graphics macro language.  Moves are
 * in pixels from the graphics cursor, times the scale S/4, turned by the
 * angle A or TA; B moves without drawing, N draws and comes back.  A
 * variable's text, which the translation of VARPTR$ puts between the bytes
 * 1 and 2, is a number after "=" and a command string after X. */
#include <ctype.h>
#include <math.h>
#include <stdlib.h>
#include "qb_state.h"

#define FRAME_OPEN '\001'
#define FRAME_CLOSE '\002'

typedef struct {
    const char *p;
    int bad;                /* a malformed command string */
    int scale;              /* S: quarter pixels per unit */
    double angle;           /* degrees counter-clockwise */
    int colour;
} DrawState;

static DrawState draw_state = {0, 0, 4, 0, -1};

static void skip_blanks(DrawState *d)
{
    while (*d->p == ' ' || *d->p == ';' || *d->p == '\t')
        d->p++;
}

/* A number after a command; `fallback` when there is none. */
static double number(DrawState *d, double fallback)
{
    char *end;
    double v, sign = 1;
    int variable;
    skip_blanks(d);
    /* "M+=" and "M-=": a relative move by a variable's value */
    if ((*d->p == '+' || *d->p == '-') && d->p[1] == '=') {
        sign = *d->p == '-' ? -1 : 1;
        d->p++;
    }
    variable = *d->p == '=';
    if (variable) {
        if (d->p[1] != FRAME_OPEN) {
            d->bad = 1;
            return fallback;
        }
        d->p += 2;
    }
    v = strtod(d->p, &end);
    if (end == d->p && !variable)
        return fallback;
    if ((end == d->p || *end != FRAME_CLOSE) && variable) {
        d->bad = 1;
        return fallback;
    }
    d->p = end + variable;
    v *= sign;
    /* within what the int commands (C, S, A, P) can hold */
    return v > 1e6 ? 1e6 : v < -1e6 ? -1e6 : v;
}

/* Moves the cursor by (dx, dy) pixels of the turned, scaled frame. */
static void move_by(DrawState *d, double dx, double dy, int draw, int back)
{
    double a = d->angle * 3.141592653589793 / 180, f = d->scale / 4.0;
    double tx = (dx * cos(a) + dy * sin(a)) * f, ty = (dy * cos(a) - dx * sin(a)) * f;
    double ox = qb.last_x, oy = qb.last_y;
    if (draw)
        ixqline(1, 0, qb.last_x, qb.last_y, 0, qb.last_x + tx / qb_scale_x(),
                qb.last_y + (qb.window_set && !qb.window_screen ? -ty : ty) / qb_scale_y(), d->colour, 0, -1);
    else {
        qb.last_x += tx / qb_scale_x();
        qb.last_y += (qb.window_set && !qb.window_screen ? -ty : ty) / qb_scale_y();
    }
    if (back) {
        qb.last_x = ox;
        qb.last_y = oy;
    }
}

/* M x, y (absolute, in the statement's coordinates) or M +x, y / M -x, y
 * (relative, in draw units). */
static void move_command(DrawState *d, int draw, int back)
{
    int relative;
    double x, y, ox = qb.last_x, oy = qb.last_y;
    skip_blanks(d);
    relative = *d->p == '+' || *d->p == '-';
    x = number(d, 0);
    skip_blanks(d);
    if (*d->p == ',')
        d->p++;
    y = number(d, 0);
    if (relative) {
        move_by(d, x, y, draw, back);
        return;
    }
    if (draw)
        ixqline(1, 0, qb.last_x, qb.last_y, 0, x, y, d->colour, 0, -1);
    else {
        qb.last_x = x;
        qb.last_y = y;
    }
    if (back) {
        qb.last_x = ox;
        qb.last_y = oy;
    }
}

static int run(DrawState *d, const char *commands, int nested);

/* X: the command string of a variable, run where the X stands. */
static void execute_command(DrawState *d, const char *commands)
{
    skip_blanks(d);
    if (*d->p != FRAME_OPEN) {
        d->bad = 1;
        return;
    }
    d->p++;
    if (run(d, commands, 1) == 0 && *d->p == FRAME_CLOSE)
        d->p++;
    else
        d->bad = 1;
}

/* Runs commands from d->p to the end of the string or, nested, to the end
 * of the variable's text (left at d->p). */
static int run(DrawState *d, const char *commands, int nested)
{
    static const struct { char c; int dx, dy; } moves[] = {
        {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
        {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
    };
    while (!d->bad) {
        int draw = 1, back = 0, c, k, known = 0;
        skip_blanks(d);
        for (;;) {
            c = toupper((unsigned char)*d->p);
            if (c == 'B') { draw = 0; d->p++; }
            else if (c == 'N') { back = 1; d->p++; }
            else break;
            skip_blanks(d);
        }
        if (!*d->p || (nested && *d->p == FRAME_CLOSE))
            break;
        d->p++;
        for (k = 0; k < 8; k++)
            if (moves[k].c == c) {
                double n = number(d, 1);
                move_by(d, moves[k].dx * n, moves[k].dy * n, draw, back);
                known = 1;
            }
        if (known)
            continue;
        switch (c) {
        case 'M': move_command(d, draw, back); break;
        case 'C': d->colour = (int)number(d, qb.foreground); break;
        case 'S': d->scale = (int)number(d, 4); if (d->scale < 1) d->scale = 4; break;
        case 'A': d->angle = 90 * ((int)number(d, 0) & 3); break;
        case 'T':
            skip_blanks(d);
            if (toupper((unsigned char)*d->p) == 'A')
                d->p++;
            d->angle = number(d, 0);
            break;
        case 'P': {
            int paint = (int)number(d, qb.foreground), border;
            skip_blanks(d);
            if (*d->p == ',')
                d->p++;
            border = (int)number(d, paint);
            ixqpaint(0, qb.last_x, qb.last_y, paint, NULL, border);
            break;
        }
        case 'X': execute_command(d, commands); break;
        default:
            ix_warn("ix: DRAW cannot do \"%c\" (in \"%s\")\n", c, commands);
            return -1;
        }
    }
    return d->bad ? -1 : 0;
}

int ixqdraw(char *commands)
{
    DrawState *d = &draw_state;
    int result;
    if (!qb_ready() || !commands)
        return -1;
    d->p = commands;
    d->bad = 0;
    result = run(d, commands, 0);
    qb_show_soon();
    return result;
}
