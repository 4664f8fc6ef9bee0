#pragma once
// A number as text tables and text fields hold it: its shortest exact digits in plain decimal form, never with
// an exponent ("1000000", "0.1", "-0.25"), written the same way whatever the locale.
#include <QLocale>
#include <QString>

inline QString NumberText(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}
