#pragma once
// The display text of a number in a cell: its decimals, percent, thousands separators and
// currency symbol. The text never depends on the user's locale: the decimal point is '.', the
// thousands separator ','.
#include <QString>

// The number-format properties of a cell (cell properties 3 to 6).
struct NumberFormat
{
    int decimals = 2; // 0 to 7; values outside are held at the ends
    bool percent = false;
    bool thousands = false;
    bool currency = false;
};

// What the display takes from the program's settings.
struct NumberDisplaySettings
{
    // "Individualing"/"PercentVersion": 1 percent cells hold the fraction (0.5 shows "50%", with
    // two decimals fewer than the cell's), 0 they hold the percentage itself (50 shows "50%").
    int percentVersion = 1;
    // The program-wide currency choice ("SQF"/"Money"): 1 "＄", 2 "￡", 3 "￠", 4 "／", any
    // other value "￥".
    int currencyChoice = 0;
};

// The currency symbol of a currency choice.
QString CurrencySymbol(int currencyChoice);
// The display text of `value` in a cell of `format`: rounded half away from zero to the
// decimals, the sign first, then the currency symbol, the digits and a percent sign.
QString FormatCellNumber(double value, const NumberFormat& format, const NumberDisplaySettings& settings = {});
// The number rounded to `decimals` without any other formatting.
QString FormatNumberText(double value, int decimals);
