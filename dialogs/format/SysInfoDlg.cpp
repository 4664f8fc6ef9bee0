#include "dialogs/format/SysInfoDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/SystemProbe.h"
#include "model/StringTable.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kOkTextId = 63138;

QLineEdit* ReadOnlyEdit(int id)
{
    QLineEdit* edit = Ctl::Edit(id);
    edit->setReadOnly(true);
    edit->setMinimumWidth(300);
    return edit;
}
} // namespace

SystemInformation CSysInfoDlg::ProbeMachine()
{
    SystemInformation information = CSystemProbe::Probe();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        information.screenWidth = screen->size().width();
        information.screenHeight = screen->size().height();
    }
    return information;
}

CSysInfoDlg::CSysInfoDlg(const SystemInformation& information, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(information)
{
    setWindowTitle(QStringLiteral("ZAQ-系统信息"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("计算机名："), ReadOnlyEdit(CSysInfoForm::kComputerNameId));
    fields->addRow(QStringLiteral("操作系统："), ReadOnlyEdit(CSysInfoForm::kOperatingSystemId));
    fields->addRow(QStringLiteral("处理器："), ReadOnlyEdit(CSysInfoForm::kProcessorId));
    fields->addRow(QStringLiteral("物理内存："), ReadOnlyEdit(CSysInfoForm::kMemoryId));
    fields->addRow(QStringLiteral("可用物理内存："), ReadOnlyEdit(CSysInfoForm::kAvailableMemoryId));
    fields->addRow(QStringLiteral("显示器："), ReadOnlyEdit(CSysInfoForm::kDisplayId));
    fields->addRow(QStringLiteral("可用磁盘空间："), ReadOnlyEdit(CSysInfoForm::kDiskId));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, LoadResString(kOkTextId));
    ok->setDefault(true);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    StartForm();
}
