#include "document/ReportOpenCheck.h"

#include "model/GlobalServices.h"

#include <QFileInfo>

bool ReportFilePasswordGiven(const QString& path)
{
    // Other files (text, dBASE, workbooks) are imported by the document's open and carry no file password;
    // a report that does not exist yet is refused by the open itself.
    if (!path.endsWith(QStringLiteral(".rep"), Qt::CaseInsensitive) || !QFileInfo::exists(path))
        return true;
    return GlobalServices().m_fileService.CheckFilePassword(path) != 0;
}
