#pragma once
// The value that a formula server computes: a number, or a text.
#include <QString>

struct FormulaServerValue
{
    bool isText = false;
    double number = 0;
    QString text;
};
