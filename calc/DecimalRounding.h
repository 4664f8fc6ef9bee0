#pragma once
// Rounding and whole-number parts of the language, worked on the decimal value a number is written as (its 15
// significant digits), not on the binary fraction that holds it: 1.005 rounds to 1.01 at two places and 19.99*100
// has the whole part 1999, as an accountant reading the figures expects.

// `x` rounded to `decimals` places, halves away from zero; a negative count counts by its absolute value.
// 2.5 gives 3, -2.5 gives -3. A number whose written digits end before that place (also one too large to scale)
// stays as it is.
double RoundHalfAwayFromZero(double x, int decimals);

// The whole-number part of `x` (towards zero).
double WholePart(double x);
