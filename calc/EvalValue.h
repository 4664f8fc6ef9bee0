#pragma once
// The value of an expression: a number or a text. Records are copied whole and never shared.
#include "model/CellValue.h"

#include <QString>
#include <QtGlobal>

struct EvalValue
{
    static constexpr int kMaxTextLength = 1025;
    // Values of `isText`.
    static constexpr qint16 kNumber = 0;
    static constexpr qint16 kText = 1;
    static constexpr qint16 kSkipMark = -1; // not to be written (refused by a keyword check, condition failed)

    // A value the evaluator makes itself carries no decimal count, so it never narrows a comparison.
    static constexpr qint32 kNoDecimals = -1;

    double number = 0.0;
    qint32 decimals = kNoDecimals; // decimal count of a value read from a cell; only comparisons read it
    QString text;
    qint16 isText = kNumber;

    static EvalValue Number(double value, qint32 decimals = kNoDecimals)
    {
        EvalValue result;
        result.number = value;
        result.decimals = decimals;
        return result;
    }
    static EvalValue Text(const QString& value)
    {
        EvalValue result;
        result.text = value.left(kMaxTextLength);
        result.isText = kText;
        return result;
    }
    // The value of a failed evaluation: the number 0.
    static EvalValue Error() { return Number(0.0); }

    bool IsText() const { return isText == kText; }
    bool IsNumber() const { return isText == kNumber; }
    bool IsSkipped() const { return isText == kSkipMark; }
    void MarkSkipped() { isText = kSkipMark; }

    // The cell value to store; a skipped value is never handed to the table.
    CellValue ToCellValue() const { return IsText() ? CellValue::OfText(text) : CellValue::OfNumber(number); }
    // A cell read for calculation: an empty cell reads as the number 0.
    static EvalValue FromCell(const CellValue& cell)
    {
        if (cell.type == CellValue::Text)
            return Text(cell.text);
        return Number(cell.type == CellValue::Number ? cell.number : 0.0, cell.decimals);
    }
};
