#pragma once
// Reads Lotus 1-2-3 worksheets (WK1, WK3, WK4, and the Works and Quattro sheets libwps knows) into a workbook
// model with libwps: one sheet per worksheet, numbers as numbers and texts as texts, each with its alignment.
// Worksheets that name no character set (WK1 among them) hold code page 936 text, as a Chinese system writes.
#include <QString>

class CWorkbookModel;

class CLotusReader
{
public:
    enum class Result { Ok, NotAWorksheet, Damaged };

    // True for the extensions of Lotus worksheets (".wk1", ".wk3", ".wk4", ".wks", ".123", any case).
    static bool IsLotusPath(const QString& path);
    static Result Read(const QString& path, CWorkbookModel& book);
};
