/* input.c - a pointer click, a typed line, the pointer position after a
 * warp, the window geometry and a function key, written as vorn
 * translates this program with -t (INKEY$ from the graphics window):
 *
 *   SCREEN (0, 0), 200, 100, "input"
 *   XTITLE "ready"
 *   GCGET (X, Y), S%
 *   PRINT "click"; S%; X; Y
 *   SET TXCI 15
 *   XREQST (10, 50), T$, L%
 *   PRINT "text "; T$; L%
 *   XTITLE "typed"
 *   XWARP (30, 40)
 *   XPOINTER (PX, PY), B, S%
 *   PRINT "pointer"; PX; PY; B; S%
 *   XGETGE (GX, GY), GW, GH, 1
 *   PRINT "window"; GX; GY; GW; GH
 *   K$ = INKEY$
 *   PRINT "key"; ASC(K$); ASC(MID$(K$, 2, 1))
 *   END
 */
#include <stdio.h>
#include <string.h>
#include <stddef.h>
#include <stdlib.h>
#include <X11/cursorfont.h>
#include <ctype.h>

#define LMAX 1024

/* Function declarations */
extern char  *INKEY_S(void);

/* Shared variables and arrays declarations */
static short xy__pos[3][2], D__[10], GInf__[3];
static char tws__S[LMAX];

main()
{
 static int  S_int, L_int;
 static float X, Y, PX, PY, B, GX, GY, GW, GH;
 static char T_S[LMAX], K_S[LMAX];

 /* SCREEN initializations */
 if (ixopnds("")==-1) exit(0);
 ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);
 strcpy(tws__S,"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1");
 if(ixsettf(1,tws__S)==1)
 { fprintf(stderr,"Requested Xfont not found: %s\n",tws__S); }
 ixopnwi((int)0,(int)0,(int)200,(int)100,"input",0);
 ixtitle("ready",-1);
 S_int=ixreqlo((int)1,(int)0,&X,&Y);
 printf("click% d% G% G\n", S_int, X, Y);
 ixsettc((int)(15)); 
 L_int = ixreqst((int)(10),(int)(50),T_S);
 printf("text %s% d\n", T_S, L_int);
 ixtitle("typed",-1);
 ixwarp((int)(30),(int)(40));
 S_int=ixwptrq(&PX,&PY,&B,(int)1,(int)1);
 printf("pointer% G% G% G% d\n", PX, PY, B, S_int);
 ixgetge(1,&GX,&GY,&GW,&GH);
 printf("window% G% G% G% G\n", GX, GY, GW, GH);
 fflush(stdout);
 strcpy(K_S, INKEY_S());
 printf("key% d% d\n", K_S[0], (unsigned char)K_S[1]);
 exit(0);
} /* End of MAIN */
