/*
 * Appends a million letters, cutting the string to 30 characters whenever it passes 50, and sums
 * lengths capped at 5.
 */
#include <stdio.h>
#include <string.h>

int main(void) {
  char t[1024] = "";
  long n = 0;
  for (long i = 1; i <= 1000000; i++) {
    size_t len = strlen(t);
    t[len] = (char)(65 + i % 26);
    t[len + 1] = '\0';
    if (strlen(t) > 50) memmove(t, t + 9, 31), t[30] = '\0';
    n += strlen(t) < 5 ? (long)strlen(t) : 5;
  }
  printf(" %ld %s\n", n, t);
  return 0;
}
