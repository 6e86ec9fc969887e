REM C pass-through lines: CH lines go into the header as written, CM lines
REM into the main program's declarations (their BASIC names renamed), and
REM C lines into the body, not renamed.
REM options: -c
REM expect: k = 3
REM expect: hi a$
CH #define GREETING "hi a$"
CM int k% = 3;
10 REM start
C printf("k = %d\n", k_int);
C printf("%s\n", GREETING);
20 END
