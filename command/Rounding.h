#pragma once
// Rounding of the command language: halves go away from zero.

// `x` rounded to `decimals` places; a negative count counts by its absolute value. 2.5 gives 3, -2.5 gives -3.
double RoundHalfAwayFromZero(double x, int decimals);
