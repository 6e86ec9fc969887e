/* images.c - GET, PUT and XANIM of a window area kept in an array, and a
 * GIF saved, measured, drawn back and drawn with a transparent colour,
 * written as vorn translates this program:
 *
 *   SCREEN (0, 0), 200, 150, "images"
 *   DIM P%(1601)
 *   LINE (10, 10)-(49, 49), 4, BF
 *   LINE (20, 20)-(39, 39), 14, BF
 *   GET (10, 10), 40, 40, P%
 *   PUT (100, 10), P%, 40, 40
 *   PUT (150, 10), P%, 40, 40, (10, 10), 20, 20
 *   XANIM (10, 80), P%, 40, 40
 *   XANIM (60, 80), P%, 40, 40
 *   XANIM (60, 80), P%, 40, 40
 *   SAVEGIF "shot.gif"
 *   GIFINFO "shot.gif", W%, H%, N%
 *   PRINT "gif"; W%; H%; N%
 *   XCLS
 *   LOADGIF (0, 0), "shot.gif"
 *   XTITLE "restored"
 *   K$ = INKEY$
 *   LINE (100, 80)-(199, 149), 15, BF
 *   LOADGIF (100, 80), "shot.gif", 0, 0
 *   XTITLE "ready"
 *   K$ = INKEY$
 *   PRINT "key "; K$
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
 static int  W_int, H_int, N_int;
 static char K_S[LMAX];
 static int P_int[1602];

 /* SCREEN initializations */
 if (ixopnds("")==-1) exit(0);
 ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);
 strcpy(tws__S,"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1");
 if(ixsettf(1,tws__S)==1)
 { fprintf(stderr,"Requested Xfont not found: %s\n",tws__S); }
 ixopnwi((int)0,(int)0,(int)200,(int)150,"images",0);
 ixsetlc((int)4);
 ixsetfc((int)4); ixsetfs(1, 1);
 ixbox((int)(10),(int)(49),(int)(10),(int)(49),1);
 ixupdwi(0);
 ixsetlc((int)14);
 ixsetfc((int)14); ixsetfs(1, 1);
 ixbox((int)(20),(int)(39),(int)(20),(int)(39),1);
 ixupdwi(0);
 ixpicget((int)(10),(int)(10),(int)(40),(int)(40),P_int);
 ixpicput((int)(100),(int)(10),P_int,(int)(40),(int)(40),(int)(0),(int)(0),(int)(40),(int)(40));
 ixpicput((int)(150),(int)(10),P_int,(int)(40),(int)(40),(int)(10),(int)(10),(int)(20),(int)(20));
 ixpicanim((int)(10),(int)(80),P_int,(int)(40),(int)(40),(int)(0),(int)(0),(int)(40),(int)(40));
 ixpicanim((int)(60),(int)(80),P_int,(int)(40),(int)(40),(int)(0),(int)(0),(int)(40),(int)(40));
 ixpicanim((int)(60),(int)(80),P_int,(int)(40),(int)(40),(int)(0),(int)(0),(int)(40),(int)(40));
 ixdogif("shot.gif");
 gifinfo("shot.gif", GInf__);
 W_int = GInf__[0]; H_int = GInf__[1]; N_int = GInf__[2];
 printf("gif% d% d% d\n", W_int, H_int, N_int);
 fflush(stdout);
 ixclrwi(); 
 ixupdwi(0);
 ixldgif((int)(0),(int)(0),"shot.gif",(int)(0),(int)(-1));
 ixupdwi(0);
 ixtitle("restored",-1);
 strcpy(K_S, INKEY_S());
 ixsetlc((int)15);
 ixsetfc((int)15); ixsetfs(1, 1);
 ixbox((int)(100),(int)(199),(int)(80),(int)(149),1);
 ixupdwi(0);
 ixldgif((int)(100),(int)(80),"shot.gif",(int)(0),(int)(0));
 ixupdwi(0);
 ixtitle("ready",-1);
 strcpy(K_S, INKEY_S());
 printf("key %s\n", K_S);
 exit(0);
} /* End of MAIN */
