#pragma once
// The mode buttons of the transfer dialogs: 点对点, 邮局信箱, 电子邮件 and 磁盘文件 under consecutive ids. The
// first two have no transport in this program and stay disabled.
#include "services/IMailTransfer.h"

#include <functional>

class QGroupBox;

namespace TransferModeGroup {

QGroupBox* Make(int firstId, IMailTransfer::Mode checked, const std::function<void(IMailTransfer::Mode)>& chosen);

} // namespace TransferModeGroup
