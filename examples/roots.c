/* Square roots of an array. Every argument is a pointer, the count included. */
#include <qqmath.h>
#include <stdio.h>

int main(void) {
  const double x[] = {1, 2, 4, 9, 100};
  double y[5];
  const int n = 5;
  qqsqrt(y, x, &n);
  for (int i = 0; i < n; ++i) printf("sqrt(%g) = %.15g\n", x[i], y[i]);
  return 0;
}
