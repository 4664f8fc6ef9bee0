#include "model/IDataExchange.h"

#include "model/GlobalServices.h"
#include "model/PrivateTempFolder.h"
#include "model/StringTable.h"

namespace {

const int kFormatNotSupportedId = 62976; // "文件格式不支持!"

} // namespace

QString CBasicDataExchange::NewDatabasePath()
{
    return PrivateTempFolder::NewFilePath(QStringLiteral("zaq"), QStringLiteral(".Mdb"));
}

int CBasicDataExchange::Unsupported()
{
    ShowStatusText(LoadResString(kFormatNotSupportedId));
    return 0;
}
