#pragma once
// Reads an .xls workbook (the binary format of the older versions, BIFF8 in a compound file) into a workbook
// model: the sheets, their values, and of the formats what the import's format pass uses (fonts, number
// formats, alignments, borders, merges, widths and heights). The compound file is opened with libgsf.
#include <QString>

class CWorkbookModel;

class CXlsReader
{
public:
    static constexpr qint64 kMaxStreamBytes = qint64(256) * 1024 * 1024;

    enum class Result { Ok, NotAWorkbook, Damaged, TooLarge };

    static Result Read(const QString& path, CWorkbookModel& book);
};
