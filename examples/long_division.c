/* Divides one 256-bit number by another. Limbs are written from the least significant up. */
#include <inttypes.h>
#include <qqmath.h>
#include <stdio.h>

static void print(const char* label, const qU256* x) {
  printf("%-9s = 0x", label);
  for (int i = 3; i >= 0; --i) printf("%016" PRIx64, x->limb[i]);
  printf("\n");
}

int main(void) {
  const qU256 a = {{0, 0, 0, UINT64_C(1) << 63}}; /* 2^255 */
  const qU256 b = {{1, 3, 0, 0}};                 /* 3 * 2^64 + 1 */
  qU256 quotient, remainder;
  qU256Divide(&a, &b, &quotient, &remainder);
  print("a", &a);
  print("b", &b);
  print("quotient", &quotient);
  print("remainder", &remainder);
  return 0;
}
