#pragma once
// The server copy of a report that was just saved, as the setting FileSync/SaveFileToServer asks.
#include "services/FileServerClient.h"

class IServerFileLogin;

namespace ServerCopyOnSave {

enum Mode
{
    kLocalOnly = 0,              // "保存文件时仅保存到客户端"
    kUpload = 1,                 // "文件同步保存到服务器--不覆盖"
    kReplaceLatest = 2,          // "文件同步保存到服务器--按文件名覆盖"
    kReplaceOperatorsLatest = 3  // "文件同步保存到服务器--按文件名加操作员覆盖"
};

// The setting of the personal profile; a missing entry means kLocalOnly.
int ModeFromSettings();

// Uploads the saved report at `localPath` and records it; kReplaceLatest and kReplaceOperatorsLatest then delete
// the newest earlier copy of the file name (of any operator, or of this one) when the upload worked, and its
// record when that deletion worked. Any other mode does nothing. True when nothing was asked or all went well.
[[nodiscard]] bool SaveServerCopy(const QString& localPath, int mode, IServerFileLogin& login,
                    const CFileServerClient::HostCheck& hostAnswers);

} // namespace ServerCopyOnSave
