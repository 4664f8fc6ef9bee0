/*
 * Passes both calls straight on to PrivateTempFolder, so the commands share whatever folder that
 * module keeps.
 */
#include "command/FileCommandsTempFolder.h"

#include "model/PrivateTempFolder.h"

namespace FileCommandsTempFolder {

QString Path()
{
    return PrivateTempFolder::Path();
}

QString NewFilePath(const QString& prefix, const QString& suffix)
{
    return PrivateTempFolder::NewFilePath(prefix, suffix);
}

} // namespace FileCommandsTempFolder
