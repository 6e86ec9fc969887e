/* expose.c - a program busy with something else (here: waiting for a file
 * to appear) handles no events, yet a window uncovered meanwhile shows
 * what was drawn:
 *
 *   SCREEN (0, 0), 200, 100, "busy"
 *   LINE (10, 10)-(60, 40), 4, BF
 *   ... a long computation ...
 */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

main()
{
 int tries;
 FILE *go;
 if (ixopnds("")==-1) exit(1);
 ixopnwi((int)0,(int)0,(int)200,(int)100,"busy",0);
 ixsetlc((int)4);
 ixsetfc((int)4); ixsetfs(1, 1);
 ixbox((int)(10),(int)(60),(int)(10),(int)(40),1);
 ixupdwi(0);
 for (tries = 0; tries < 1500; tries++) {
  if ((go = fopen("go", "r")) != NULL) { fclose(go); break; }
  usleep(20000);
 }
 printf("done\n");
 exit(0);
}
