#pragma once
// Reads an .xlsx workbook (its sheets, values, styles, merges, widths and heights) into a workbook model.
// The zip is read with libzip and each part with QXmlStreamReader; a part that would unpack to more than
// kMaxPartBytes is refused, so a damaged or hostile file cannot exhaust memory.
#include <QString>

class CWorkbookModel;

class CXlsxReader
{
public:
    static constexpr qint64 kMaxPartBytes = qint64(256) * 1024 * 1024;

    enum class Result { Ok, NotAWorkbook, Damaged, TooLarge };

    static Result Read(const QString& path, CWorkbookModel& book);
};
