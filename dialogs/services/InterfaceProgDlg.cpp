/*
 * Builds the window around a CInterfaceProgram and the CInterfaceProgForm that drives it. Button
 * clicks go to the form, which calls the program; the program's changed signal comes back to
 * ShowState, which has the form refresh its controls and then sets the progress bar itself. The
 * program is declared before the form because the form keeps a reference to it.
 */
#include "dialogs/services/InterfaceProgDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/services/FormulaLibDlg.h"
#include "dialogs/services/LinkLabel.h"
#include "dialogs/services/TextViewerDlg.h"
#include "model/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PathRow
{
    int id;
    const char16_t* label;
    int tip;
};

// The four paths and their tooltips ("财务指标库的文件名" ... "取数时的错误记录文件名").
constexpr PathRow kPathRows[] = {
    {CInterfaceProgForm::kIndicatorLibraryId, u"财务指标库:", 62349},
    {CInterfaceProgForm::kFormulaLibraryId, u"财务公式库:", 62350},
    {CInterfaceProgForm::kResultLibraryId, u"生成结果库:", 62351},
    {CInterfaceProgForm::kLogFileId, u"错误记录文件:", 62352},
};

} // namespace

// CFormDialog is constructed before m_form, so it can take the reference but not use the form yet;
// that waits for StartForm in the body.
CInterfaceProgDlg::CInterfaceProgDlg(CInterfaceProgram::Environment environment, const QString& initialPath,
                                     IMessageSeam& messages, IFileChoiceSeam* files, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_messages(messages), m_program(std::move(environment)),
      m_form(m_program, initialPath, files, [this]() -> std::optional<QString> {
          CFormulaLibDlg choice(m_messages, this);
          // Cancelling gives nullopt, not an empty string, so the form can leave the current
          // library as it is.
          if (choice.exec() != DialogResult::kOk)
              return std::nullopt;
          return choice.Form().Choice();
      })
{
    setWindowTitle(QStringLiteral("Tarvik报表(Zaq)--接口程序"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("开始日期:")));
    dates->addWidget(Ctl::Label(QString(), CInterfaceProgForm::kStartDateId));
    dates->addSpacing(24);
    dates->addWidget(new QLabel(QStringLiteral("结束日期:")));
    dates->addWidget(Ctl::Label(QString(), CInterfaceProgForm::kEndDateId));
    dates->addStretch(1);

    m_pProgress = Ctl::Named(new QProgressBar, CInterfaceProgForm::kProgressId);
    m_pProgress->setTextVisible(false);
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_pProgress, 1);
    progress->addWidget(Ctl::Label(QString(), CInterfaceProgForm::kPercentId));
    progress->addWidget(Ctl::Label(QString(), CInterfaceProgForm::kElapsedId));

    QLabel* information = Ctl::Label(QString(), CInterfaceProgForm::kInformationId);
    information->setWordWrap(true);
    information->setMinimumHeight(36);

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addWidget(PathRows());
    left->addLayout(progress);
    left->addWidget(information);
    left->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(ButtonColumn());
    setMinimumWidth(620);

    // ShowState uses m_pProgress, so the bar has to exist before this connection is made.
    connect(&m_program, &CInterfaceProgram::changed, this, &CInterfaceProgDlg::ShowState);
    StartForm();
    // The form doesn't know the bar, so its first range and position are set here.
    ShowState();
}

QWidget* CInterfaceProgDlg::PathRows()
{
    auto* frame = new QWidget;
    auto* rows = new QGridLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    const auto open = [this](const QString& path) { CTextViewerDlg::Open(path, m_messages, this); };
    int row = 0;
    for (const PathRow& path : kPathRows) {
        rows->addWidget(new QLabel(QString::fromUtf16(path.label)), row, 0);
        auto* link = Ctl::Named(new CLinkLabel(open), path.id);
        link->setToolTip(LoadResString(path.tip));
        // The link starts without text and ignores clicks until Refresh writes a path into it. The
        // increment comes second so that caption and link share a row.
        rows->addWidget(link, row++, 1);
    }
    rows->setColumnStretch(1, 1);
    return frame;
}

QLayout* CInterfaceProgDlg::ButtonColumn()
{
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kChooseInterfaceId, QStringLiteral("选择接口文件")));
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kChooseLibraryId, QStringLiteral("选择公式库")));
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kAccountSetupId, QStringLiteral("账套初始")));
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kGenerateId, QStringLiteral("生成结果库")));
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kStopId, QStringLiteral("停止生成")));
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kAboutId, QStringLiteral("关于...")));
    buttons->addStretch(1);
    buttons->addWidget(Ctl::Button(CInterfaceProgForm::kCloseId, QStringLiteral("关闭")));
    return buttons;
}

void CInterfaceProgDlg::ShowState()
{
    m_form.Refresh(Controls());
    // A range of 0 to 0 would make QProgressBar show its busy animation, so a maximum of 0 becomes
    // 1. The range goes before the value because the bar ignores a value outside it: position 40
    // of 200 would be lost while the range was still 0 to 1.
    m_pProgress->setRange(0, std::max(m_program.ProgressMaximum(), 1));
    m_pProgress->setValue(m_program.ProgressPosition());
}

void CInterfaceProgDlg::reject()
{
    // Qt sends Esc and the window's close button here; "关闭" meets the same check in the form's
    // Confirm.
    if (m_program.IsGenerating())
        return;
    CFormDialog::reject();
}
