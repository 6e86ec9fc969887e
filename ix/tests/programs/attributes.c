/* attributes.c - line width, dashes, xor drawing, clipping, a changed
 * palette entry, hatched fill, turned text and a second window, written as
 * vorn translates this program:
 *
 *   SCREEN (0, 0), 300, 200, "attributes"
 *   DIM R_%(3, 1)
 *   R_%(0, 0) = 200: R_%(0, 1) = 120: R_%(1, 0) = 280: R_%(1, 1) = 120
 *   R_%(2, 0) = 280: R_%(2, 1) = 180: R_%(3, 0) = 200: R_%(3, 1) = 180
 *   SET LWID 5
 *   LINE (10, 20)-(100, 20), 15
 *   SET LWID 1
 *   SET DMOD 4, 4
 *   LINE (10, 40)-(100, 40), 15
 *   SET DMOD
 *   SET DRMD 1
 *   LINE (10, 60)-(60, 90), 14, BF
 *   LINE (10, 60)-(60, 90), 14, BF
 *   LINE (100, 60)-(150, 90), 14, BF
 *   SET DRMD 0
 *   XCLIP (200, 10)-(250, 60), 0
 *   LINE (180, 0)-(299, 80), 9, BF
 *   XNOCLI 0
 *   PALETTE 3, 10, 20, 30
 *   LINE (10, 150)-(40, 180), 3, BF
 *   SET FASI 3, 1
 *   FAREA 4, R_%, 10
 *   SET TXCI 15
 *   XTEXT (120, 190), "AB", 90
 *   W% = XWINDOW (320, 0), 100, 80
 *   XTITLE "second", W%
 *   XCLS 4
 *   XSELWI 1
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
 static int  W_int;
 static char K_S[LMAX];
 static short R__int[4][2];

 /* SCREEN initializations */
 if (ixopnds("")==-1) exit(0);
 ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);
 strcpy(tws__S,"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1");
 if(ixsettf(1,tws__S)==1)
 { fprintf(stderr,"Requested Xfont not found: %s\n",tws__S); }
 ixopnwi((int)0,(int)0,(int)300,(int)200,"attributes",0);
 R__int[0][0] = 200; R__int[0][1] = 120; R__int[1][0] = 280; R__int[1][1] = 120;
 R__int[2][0] = 280; R__int[2][1] = 180; R__int[3][0] = 200; R__int[3][1] = 180;
 ixsetln((int)(5)); 
 ixsetlc((int)15);
 xy__pos[1][0]=10; xy__pos[1][1]=20;
 xy__pos[0][0]=100; xy__pos[0][1]=20;
 ixline(2,xy__pos);
 ixupdwi(0);
 ixsetln((int)(1)); 
 D__[0]=4; D__[1]=4; 
 ixsetls((int) 2, D__);
 ixsetlc((int)15);
 xy__pos[1][0]=10; xy__pos[1][1]=40;
 xy__pos[0][0]=100; xy__pos[0][1]=40;
 ixline(2,xy__pos);
 ixupdwi(0);
 ixsetls(0, D__);
 ixdrmde((int)(1)); 
 ixsetlc((int)14);
 ixsetfc((int)14); ixsetfs(1, 1);
 ixbox((int)(10),(int)(60),(int)(60),(int)(90),1);
 ixupdwi(0);
 ixsetlc((int)14);
 ixsetfc((int)14); ixsetfs(1, 1);
 ixbox((int)(10),(int)(60),(int)(60),(int)(90),1);
 ixupdwi(0);
 ixsetlc((int)14);
 ixsetfc((int)14); ixsetfs(1, 1);
 ixbox((int)(100),(int)(150),(int)(60),(int)(90),1);
 ixupdwi(0);
 ixdrmde((int)(0)); 
 ixclip1((int)(0),(int)(200),(int)(10),(int)(250),(int)(60));
 ixsetlc((int)9);
 ixsetfc((int)9); ixsetfs(1, 1);
 ixbox((int)(180),(int)(299),(int)(0),(int)(80),1);
 ixupdwi(0);
 ixnocli((int)(0));
 ixsetco((int)(3),10,20,30);
 ixsetlc((int)3);
 ixsetfc((int)3); ixsetfs(1, 1);
 ixbox((int)(10),(int)(40),(int)(150),(int)(180),1);
 ixupdwi(0);
 ixsetfs((int)(3) ,(int)(1));
 ixsetfc(10);
 ixflare(4,R__int);
 ixupdwi(0);
 ixsettc((int)(15)); 
 ixtext(0,(int)(120),(int)(190),(float)(90),(float)(1.),"AB");
 ixupdwi(0);
 W_int=ixopnwi((int)320,(int)0,(int)100,(int)80,"VORN",0);
 ixtitle("second",(int)(W_int));
 ixsetbg((int)4); ixclrwi();
 ixupdwi(0);
 ixselwi((int)(1)); 
 ixupdwi(0);
 ixtitle("ready",-1);
 strcpy(K_S, INKEY_S());
 printf("key %s\n", K_S);
 exit(0);
} /* End of MAIN */
