/*
 * Sums i * j * .001 over a 20000 by 20000 nested loop.
 */
#include <stdio.h>

int main(void) {
  double s = 0;
  for (long i = 1; i <= 20000; i++)
    for (long j = 1; j <= 20000; j++) s = s + i * j * .001;
  printf("% .7G \n", s);
  return 0;
}
