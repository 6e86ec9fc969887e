/* shapes.c - lines, boxes, a point, a circle, an ellipse, a filled
 * triangle, text and a marker, written as vorn translates this program:
 *
 *   SCREEN (0, 0), 400, 300, "shapes"
 *   DIM T_%(2, 1)
 *   T_%(0, 0) = 20: T_%(0, 1) = 120: T_%(1, 0) = 120: T_%(1, 1) = 120
 *   T_%(2, 0) = 70: T_%(2, 1) = 200
 *   LINE (10, 10)-(110, 10), 4
 *   LINE (10, 20)-(60, 70), 2, B
 *   LINE (80, 20)-(130, 70), 14, BF
 *   PSET (200, 15), 15
 *   CIRCLE (250, 60), 30, 11
 *   CIRCLE (340, 60), 40, 13, , , .5
 *   SET FASI 1, 1
 *   FAREA 3, T_%, 12
 *   SET TXCI 15
 *   XTEXT (200, 150), "Hello"
 *   SET PMTS 2, 9
 *   MARKER (300, 200), 10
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
 static char K_S[LMAX];
 static short T__int[3][2];

 /* SCREEN initializations */
 if (ixopnds("")==-1) exit(0);
 ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);
 strcpy(tws__S,"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1");
 if(ixsettf(1,tws__S)==1)
 { fprintf(stderr,"Requested Xfont not found: %s\n",tws__S); }
 ixopnwi((int)0,(int)0,(int)400,(int)300,"shapes",0);
 T__int[0][0] = 20; T__int[0][1] = 120; T__int[1][0] = 120; T__int[1][1] = 120;
 T__int[2][0] = 70; T__int[2][1] = 200;
 ixsetlc((int)4);
 xy__pos[1][0]=10; xy__pos[1][1]=10;
 xy__pos[0][0]=110; xy__pos[0][1]=10;
 ixline(2,xy__pos);
 ixupdwi(0);
 ixsetlc((int)2);
 ixbox((int)(10),(int)(60),(int)(20),(int)(70),2);
 ixupdwi(0);
 ixsetlc((int)14);
 ixsetfc((int)14); ixsetfs(1, 1);
 ixbox((int)(80),(int)(130),(int)(20),(int)(70),1);
 ixupdwi(0);
 ixpset((int)(200),(int)(15),(int)(15));
 ixsetlc(11);
 ixcirc((int)(250),(int)(60),(int)(30),0.,6.2832,1.);
 ixupdwi(0);
 ixsetlc(13);
 ixcirc((int)(340),(int)(60),(int)(40),0.,6.2832,.5);
 ixupdwi(0);
 ixsetfs((int)(1) ,(int)(1));
 ixsetfc(12);
 ixflare(3,T__int);
 ixupdwi(0);
 ixsettc((int)(15)); 
 ixtext(0,(int)(200),(int)(150),(float)(0.),(float)(1.),"Hello");
 ixupdwi(0);
 ixsetmts((int)(2) ,(int)(9));
 ixsetmc(10);
 xy__pos[0][0]=300; xy__pos[0][1]=200;
 ixmarke(1,xy__pos);
 ixupdwi(0);
 ixtitle("ready",-1);
 strcpy(K_S, INKEY_S());
 printf("key %s\n", K_S);
 exit(0);
} /* End of MAIN */
