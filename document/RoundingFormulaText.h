#pragma once
// The texts of the audit and rounding-balance formulas as the formula dialogs edit them. The rounding-balance
// text has four lines: report "target", range, wei (the digit count) and formula (the balance formulas).
#include <QString>

// The four fields of the rounding-balance formula dialog (217).
struct RoundingFormulaFields
{
    QString target;
    QString range;
    int digits = 1; // 1 to 8
    QString formulas;

    friend bool operator==(const RoundingFormulaFields&, const RoundingFormulaFields&) = default;
};

namespace RoundingFormulaText {

// The stored text blocks hold at most this many characters.
inline constexpr int kMaxStoredLength = 20479;
inline constexpr int kMinDigits = 1;
inline constexpr int kMaxDigits = 8;

// Takes a stored text apart line by line; a text not in the four-line form gives empty or partial fields.
RoundingFormulaFields Parse(const QString& text);
// The four-line text of `fields`, ending in "\r\n", cut to kMaxStoredLength.
QString Compose(const RoundingFormulaFields& fields);
// An audit formula text as it is stored: ending in "\r\n", cut to kMaxStoredLength.
QString AuditText(const QString& text);

} // namespace RoundingFormulaText
