#pragma once
// Small stateless helpers shared by the whole program: rounding, number and text conversions, comparisons.
// Every conversion here ignores the user's locale.
#include <QString>
#include <array>

// Rounds `value` in place to `decimals` decimals, halves away from zero. `decimals` is read as a 16-bit
// unsigned number and limited to 7 (so a negative count also means 7). The fraction is first cut to two
// more decimals, with 1e-9 added to absorb the representation error of decimal fractions (2.675 -> 2.68).
void RoundToDecimals(double& value, int decimals);

// 1 when the upper-case forms of both texts are equal.
int EqualNoCase(const QString& first, const QString& second);

// The decimal number at the start of `text`: leading blanks skipped, the longest prefix of sign, digits,
// decimal point and exponent taken; 0 when there is none.
double TextToNumber(const QString& text);

// The integer at the start of `text`: leading blanks, optional sign, digits; 0 when there is none. Values
// beyond the 32-bit range are held at its ends.
int TextToInteger(const QString& text);

// `value` written with six decimals, cut to its first `width` characters (`width` + 1 for a negative value,
// so that the sign does not count); the whole text when it is shorter or `width` is negative (no limit).
QString FormatNumberToWidth(double value, int width);

// 1 when `path` is already a complete, normalised path: its absolute clean form equals it, ignoring case.
int IsSameFile(const QString& path);

// A border line setting as the border dialog's list of line styles knows it.
struct LineStyleSetting
{
    int m_nStyle = 0; // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    int m_nWidth = 0;
};

// Direction 1: `position` becomes the index of `setting` in the line-style list (unchanged when it is not
// there). Direction 0: `setting` becomes list entry `position`; position -1 sets the style to -1 only.
// A setting with a style other than solid first gets width 0.
void ExchangeLineStyleIndex(int direction, LineStyleSetting& setting, int& position);

using IntRect = std::array<qint32, 4>;
int EqualIntRects(const IntRect& first, const IntRect& second);
int AreasDiffer(const IntRect& first, const IntRect& second);
