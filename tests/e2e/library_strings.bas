REM The string library with QuickBASIC's edge values: case, trimming,
REM INSTR's table, STRING$ of a code or a text, HEX$ and OCT$, VAL of
REM every number form, slices past the end and the MID$ statement.
REM expect:   HELLO, WORLD  |  hello, world  |
REM expect: Hello, world  |  Hello, world|
REM expect:  2  4  0 
REM expect:  1  3  0  0 
REM expect: -----***|  |
REM expect: FF FFFF FFFF FFFF7FFF 11170 2 10 177777
REM expect:  31  1000  12  345678  123.45 -33  1 -5  255 -1  65535  15 
REM expect: abc||abc||cdef|bc|
REM expect: aXYdef
REM expect: aXYd12
REM expect: QXYd12
REM expect: 3 commas
A$ = "  Hello, world  "
PRINT UCASE$(A$); "|"; LCASE$(A$); "|"
PRINT LTRIM$(A$); "|"; RTRIM$(A$); "|"
PRINT INSTR("banana", "an"); INSTR(3, "banana", "an"); INSTR("banana", "x")
PRINT INSTR("abc", ""); INSTR(3, "abc", ""); INSTR(4, "abc", ""); INSTR("", "")
PRINT STRING$(5, "-"); STRING$(3, 42); "|"; SPACE$(2); "|"
PRINT HEX$(255); " "; HEX$(-1); " "; HEX$(65535); " "; HEX$(-32769); " "; HEX$(70000); " "; HEX$(2.5); " "; OCT$(8); " "; OCT$(-1)
PRINT VAL("&H1F"); VAL("1D3"); VAL(" 12abc"); VAL("  34  56  78"); VAL("12  3.4  5.6"); VAL("  -33/LP"); VAL("1,000"); VAL(" - 5"); VAL("&HFF"); VAL("&HFFFF"); VAL("&HFFFF&"); VAL("&O17")
PRINT LEFT$("abc", 5); "|"; LEFT$("abc", 0); "|"; RIGHT$("abc", 9); "|"; MID$("abc", 5); "|"; MID$("abcdef", 3); "|"; MID$("abc", 2, 9); "|"
B$ = "abcdef"
MID$(B$, 2, 3) = "XY": PRINT B$
MID$(B$, 5) = "12345": PRINT B$
MID$(B$, 1, 1) = "QRS": PRINT B$
L$ = "a,b,c,d"
N = 0
P = INSTR(L$, ",")
WHILE P > 0
  N = N + 1
  P = INSTR(P + 1, L$, ",")
WEND
PRINT LTRIM$(STR$(N)); " commas"
