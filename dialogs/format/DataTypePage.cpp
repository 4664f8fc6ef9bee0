/*
 * Lays out the cell-type page: the type list on the left, the number format and a preview on the
 * right. The page creates the controls with the ids of CDataTypePageForm and fills in neither list
 * entries nor preview text. Unlike the dialogs, it does not call StartForm.
 */
#include "dialogs/format/DataTypePage.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"
#include "dialogs/forms/DataTypePageForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// The form belongs to the caller and is passed on by reference, so it has to outlive the page.
CDataTypePage::CDataTypePage(CDataTypePageForm& form, IMessageSeam& messages, QWidget* parent)
    : CPropertyPage(form, messages, parent)
{
    using Form = CDataTypePageForm;
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(Ctl::Label(QStringLiteral("单元类型:")));
    QListWidget* types = Ctl::List(Form::kTypeListId);
    types->setFixedWidth(110);
    typeColumn->addWidget(types, 1);

    // The two group boxes and the decimals label have ids too, so they can be addressed like the
    // input controls.
    QGroupBox* format = Ctl::Group(Form::kFormatGroupId, QStringLiteral("数字格式"));
    auto* formatLayout = new QGridLayout(format);
    formatLayout->addWidget(Ctl::Check(Form::kPercentId, QStringLiteral("百分号")), 0, 0);
    formatLayout->addWidget(Ctl::Check(Form::kThousandsId, QStringLiteral("逗号")), 1, 0);
    formatLayout->addWidget(Ctl::Check(Form::kCurrencyId, QStringLiteral("货币符号")), 2, 0);
    formatLayout->addWidget(Ctl::Label(QStringLiteral("小数位数:"), Form::kDecimalsLabelId), 0, 1);
    CSpinEdit* decimals = Ctl::Spin(Form::kDecimalsId);
    decimals->setMinimumWidth(60);
    formatLayout->addWidget(decimals, 0, 2);
    // Column 3 holds nothing; it takes the spare width so that the check boxes and the spin box
    // stay together on the left.
    formatLayout->setColumnStretch(3, 1);

    QGroupBox* preview = Ctl::Group(Form::kPreviewGroupId, QStringLiteral("示例"));
    auto* previewLayout = new QHBoxLayout(preview);
    QLabel* previewText = Ctl::Label(QString(), Form::kPreviewId);
    // The label starts empty, so the minimum height keeps the group from collapsing.
    previewText->setMinimumHeight(24);
    previewLayout->addWidget(previewText);

    auto* right = new QVBoxLayout;
    right->addWidget(format);
    right->addWidget(preview);
    // Pushes both groups to the top when the list makes the page taller.
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(typeColumn);
    layout->addLayout(right, 1);
}
