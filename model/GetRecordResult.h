#pragma once
// One result set of a getrecord call, as the data-import service keeps it until the table places it.
#include <QString>
#include <QtGlobal>

#include <pugixml.hpp>

#include <memory>

// One result set: its area (0-based), how its cells are listed, its page, whether its rows go below
// the table's rows, and the document with one child element per cell.
struct GetRecordResult
{
    qint32 firstColumn = 0;
    qint32 firstRow = 0;
    qint32 lastColumn = 0;
    qint32 lastRow = 0;
    QString orientation; // "1": column by column, anything else row by row
    qint32 page = 0;
    qint32 append = 0;
    std::shared_ptr<const pugi::xml_document> document;
};
