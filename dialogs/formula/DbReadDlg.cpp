#include "dialogs/formula/DbReadDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDbReadDlg::CDbReadDlg(DbReadFields& fields, IDataImportService* service, IFileChoiceSeam& files,
                       IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, service, files)
{
    setWindowTitle(QStringLiteral("读取数据库数据函数"));
    auto* file = new QHBoxLayout;
    QLineEdit* path = Ctl::Edit(CDbReadForm::kFileId);
    path->setMinimumWidth(280);
    path->installEventFilter(this);
    file->addWidget(path, 1);
    QPushButton* browse = Ctl::Button(CDbReadForm::kBrowseId, QStringLiteral("..."));
    browse->setFixedWidth(32);
    browse->setAutoDefault(false);
    file->addWidget(browse);
    QComboBox* table = Ctl::Combo(CDbReadForm::kTableId, true);
    table->installEventFilter(this);
    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("文件名："), file);
    edits->addRow(QStringLiteral("表名："), table);
    edits->addRow(QStringLiteral("字段名："), Ctl::Combo(CDbReadForm::kFieldId, true));
    edits->addRow(QStringLiteral("记录号："), Ctl::Edit(CDbReadForm::kRecordId));
    edits->addRow(QStringLiteral("条件："), Ctl::Edit(CDbReadForm::kConditionId));
    QLabel* hint = Ctl::Label(QStringLiteral("条件与SQL语言SELECT语句中的WHERE子句一样，用于记录筛选。"));
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addWidget(hint);
    layout->addLayout(StepButtonRow());
    StartForm();
}

bool CDbReadDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const int id = CWidgetControls::IdOf(*watched);
        if (id == CDbReadForm::kFileId || id == CDbReadForm::kTableId)
            m_form.OnFocusLost(Controls(), id);
    }
    return CFormDialog::eventFilter(watched, event);
}
