/*
 * Calls a tiny routine ten million times, sharing file-level variables, and prints the total.
 */
#include <stdio.h>

static long c, i;

static void routine(void) { c = c + i % 3; }

int main(void) {
  for (i = 1; i <= 10000000; i++) routine();
  printf(" %ld \n", c);
  return 0;
}
