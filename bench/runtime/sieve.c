/*
 * Runs a sieve of Eratosthenes up to 2000000 twenty times and prints the last round's prime count.
 */
#include <stdio.h>

static int f[2000001];

int main(void) {
  long c = 0;
  for (int r = 1; r <= 20; r++) {
    c = 0;
    for (long i = 2; i <= 2000000; i++) f[i] = 1;
    for (long i = 2; i <= 2000000; i++) {
      if (f[i] == 1) {
        c++;
        for (long j = i + i; j <= 2000000; j += i) f[j] = 0;
      }
    }
  }
  printf(" %ld \n", c);
  return 0;
}
