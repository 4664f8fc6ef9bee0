/*
 * Builds a group with one radio button per transfer mode and reports the newly selected mode
 * through a callback.
 */
#include "dialogs/services/TransferModeGroup.h"

#include "dialogs/base/ControlFactory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

QGroupBox* TransferModeGroup::Make(int firstId, IMailTransfer::Mode checked,
                                   const std::function<void(IMailTransfer::Mode)>& chosen)
{
    // Indexed by the mode value itself, so the order must follow the enum.
    const QString names[] = {QStringLiteral("点对点"), QStringLiteral("邮局信箱"), QStringLiteral("电子邮件"),
                             QStringLiteral("磁盘文件")};
    auto* group = Ctl::Group(0, QString());
    auto* layout = new QHBoxLayout(group);
    for (int mode = IMailTransfer::PeerToPeer; mode <= IMailTransfer::DiskFile; ++mode) {
        QRadioButton* button = Ctl::Radio(firstId + mode, names[mode]);
        // Set before the signal is connected, so the initial choice does not call `chosen`.
        button->setChecked(mode == checked);
        button->setEnabled(mode == IMailTransfer::Email || mode == IMailTransfer::DiskFile);
        // A switch toggles two buttons, one off and one on; testing `on` leaves a single call.
        QObject::connect(button, &QRadioButton::toggled, group, [chosen, mode](bool on) {
            if (on)
                chosen(IMailTransfer::Mode(mode));
        });
        layout->addWidget(button);
    }
    return group;
}
