#pragma once
// The value of one cell as the table hands it out and takes it in: a type and a number or a text.
#include <QString>

struct CellValue
{
    enum Type
    {
        Empty = 0,
        Number = 1,
        Text = 2,
        TableStyle = 3, // only where the cell type is meant
    };

    int type = Empty;
    double number = 0.0;
    QString text;
    // Decimal places of the cell, given with values read for calculation.
    int decimals = 0;

    static CellValue OfNumber(double value) { return {Number, value, {}, 0}; }
    static CellValue OfText(const QString& value) { return {Text, 0.0, value, 0}; }
    bool IsEmpty() const { return type == Empty; }
};
