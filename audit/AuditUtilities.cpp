/*
 * Holds the helpers for rounding, code page conversion and spreadsheet-style cell names. ParseArea
 * splits a range at its colon and uses ParseCellName for both corners, which in turn leaves the
 * letters to ColumnFromLetters. Columns and rows count from 0 here, except in CellArea, where they
 * count from 1. When a parser returns false, its output arguments are unchanged.
 */
#include "audit/AuditUtilities.h"

#include "model/CodePageConverter.h"
#include "model/ReportFileService.h"


#include <algorithm>
#include <cmath>
#include <cstring>

namespace AuditUtilities {

namespace {

// Both limits count from 0, so the last column is IV and the last row is 9999.
constexpr int kMaxColumn = 255;
constexpr int kMaxRow = 9998;

} // namespace

qsizetype StripExtension(QString& path)
{
    const qsizetype before = path.size();
    CReportFileService::CutExtension(path);
    // Gives the new length, or 0 when nothing was cut: "report.rep" gives 6.
    return path.size() < before ? path.size() : 0;
}

quint64 FreeDiskSpace(const QString& path)
{
    // The program's own figure (statvfs through QStorageInfo), whole bytes well within a double's 53 bits.
    return quint64(CReportFileService::FreeDiskSpace(path));
}

qint64 RoundToDecimals(double& value, int decimals)
{
    const int n = std::clamp(decimals, 0, kMaxDecimals);
    const double scale = std::pow(10.0, n);
    // Only the fraction is scaled, and halves go away from zero; the 1e-9 lifts fractions that
    // binary storage leaves just under a half. For 2.345 with 2 decimals, k is 35 and the value
    // 2.35; -2.345 gives -2.35 and also 35. A carry stays in k: 1.999 gives 100 and the value 2.
    if (value >= 0) {
        const double whole = std::floor(value);
        const qint64 k = qint64(scale * (value - whole + 1e-9) + 0.5);
        value = whole + double(k) / scale;
        return k;
    }
    const double whole = std::ceil(value);
    const qint64 k = qint64(scale * (whole - value + 1e-9) + 0.5);
    value = whole - double(k) / scale;
    return k;
}

QString FromCodePage(const char* bytes, qsizetype count, qsizetype capacity)
{
    if (!bytes || count == 0 || capacity == 0)
        return QString();
    // A negative count means that the bytes end with a NUL.
    const qsizetype length = count < 0 ? qsizetype(std::strlen(bytes)) : count;
    return CCodePageConverter::AnsiToWide(QByteArray(bytes, length), length);
}

QByteArray ToCodePage(const QString& text)
{
    return CCodePageConverter::WideToAnsi(text);
}

bool ColumnFromLetters(const QString& text, int& column0)
{
    QString letters = text.toUpper();
    letters.remove(u' ');
    auto position = [](QChar letter) { return letter >= u'A' && letter <= u'Z' ? letter.unicode() - u'A' : -1; };
    if (letters.size() == 1 && position(letters[0]) >= 0) {
        column0 = position(letters[0]);
        return true;
    }
    if (letters.size() == 2 && position(letters[0]) >= 0 && position(letters[1]) >= 0) {
        // The first letter counts from 1: AA is 1 * 26 + 0 = 26, IV is 9 * 26 + 21 = 255, and IW,
        // at 256, is refused.
        const int column = (position(letters[0]) + 1) * 26 + position(letters[1]);
        if (column > kMaxColumn)
            return false;
        column0 = column;
        return true;
    }
    return false;
}

bool ParseCellName(const QString& text, int& column0, int& row0)
{
    const QString upper = text.toUpper();
    if (upper.isEmpty())
        return false;
    // A digit in second place means one column letter: B12 splits into B and 12, AB7 into AB and
    // 7. In "B 12" the space falls to the letters, where ColumnFromLetters removes it.
    qsizetype letterCount = 2;
    if (upper.size() == 1)
        letterCount = 1;
    else if (upper[1] >= u'0' && upper[1] <= u'9')
        letterCount = 1;
    int column = 0;
    if (!ColumnFromLetters(upper.left(letterCount), column))
        return false;
    const QString digits = upper.mid(letterCount);
    int row = kDefaultRow;
    if (!digits.isEmpty()) {
        for (const QChar digit : digits) {
            if (digit < u'0' || digit > u'9')
                return false;
        }
        // Five digits keep toInt in range. B0 gives row -1 and B10000 gives 9999, and the range
        // check below refuses both.
        if (digits.size() > 5)
            return false;
        row = digits.toInt() - 1;
    }
    if (row < 0 || row > kMaxRow)
        return false;
    column0 = column;
    row0 = row;
    return true;
}

bool ParseArea(const QString& range, CellArea& area)
{
    const qsizetype colon = range.indexOf(u':');
    if (colon < 0)
        return false;
    int firstCol = 0, firstRow = 0, lastCol = 0, lastRow = 0;
    if (!ParseCellName(range.left(colon), firstCol, firstRow) || !ParseCellName(range.mid(colon + 1), lastCol, lastRow))
        return false;
    // B5:D20 becomes rows 5 to 20 and columns 2 to 4; the corners stay in the order given.
    area = CellArea{firstRow + 1, firstCol + 1, lastRow + 1, lastCol + 1};
    return true;
}

QString CellName(int column0, int row0)
{
    if (column0 < 0 || column0 > kMaxColumn || row0 < 0)
        return QString();
    QString letters;
    if (column0 < 26)
        letters = QChar(u'A' + column0);
    else
        letters = QString(QChar(u'A' + column0 / 26 - 1)) + QChar(u'A' + column0 % 26);
    return letters + QString::number(row0 + 1);
}

} // namespace AuditUtilities
