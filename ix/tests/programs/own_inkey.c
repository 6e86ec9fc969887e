/* own_inkey.c - a program translated without -t carries its own INKEY_S
 * (reading the terminal) and still uses the window input routines; it
 * must link with the library.  Only building it is the test. */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

#define LMAX 1024

extern char  *INKEY_S(void);

static char T_S[LMAX];

main(int n__arg, char *argv[])
{
 if (n__arg > 1) {
  ixreqst((int)(0),(int)(0),T_S);
  printf("%s\n", INKEY_S());
 }
 exit(0);
} /* End of MAIN */

extern char  *INKEY_S(void)
{
 static char b[33];
 strcpy(b, "terminal");
 return (b);
}
