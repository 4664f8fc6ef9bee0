#pragma once
// The value of an expression: a number or a text.
#include <QString>

struct EvalValue
{
    static constexpr int kMaxTextLength = 1025;

    double number = 0.0;
    qint32 decimals = 0; // decimal count of a value read from a cell; only comparisons read it
    QString text;
    bool isText = false;

    static EvalValue Number(double value)
    {
        EvalValue result;
        result.number = value;
        return result;
    }
    static EvalValue Text(const QString& value)
    {
        EvalValue result;
        result.text = value.left(kMaxTextLength);
        result.isText = true;
        return result;
    }
};
