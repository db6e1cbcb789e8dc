! Quotients of two arrays. Fortran passes everything by reference, so no interface is needed.
program quotients
  implicit none
  external :: qqdiv
  double precision :: a(4) = [1, 2, 3, 4], b(4) = [8, 8, 8, 8], z(4)

  call qqdiv(z, a, b, size(z))
  print '(a, 4f7.3)', 'a / b =', z
  if (any(abs(z - a / b) > 1d-15)) error stop 'wrong quotient'
end program quotients
