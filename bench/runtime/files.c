/*
 * Writes a million number pairs as text, reads them back with fscanf and prints the sum of both
 * columns.
 */
#include <stdio.h>

int main(void) {
  FILE *f = fopen("bench.dat", "w");
  for (long i = 1; i <= 1000000; i++) fprintf(f, "% ld % ld \n", i, i * 2);
  fclose(f);
  f = fopen("bench.dat", "r");
  double s = 0;
  long a, b;
  for (long i = 1; i <= 1000000; i++)
    if (fscanf(f, "%ld  %ld ", &a, &b) == 2) s = s + a + b;
  fclose(f);
  printf("% .7G \n", s);
  return 0;
}
