/*
 * Builds the chart title font dialog from the control ids of its form and leaves the handling of
 * the fields to m_form. The constructor looks up the scalable families, lays out the controls and
 * calls StartForm last.
 */
#include "dialogs/format/TitleFontDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Needs a running QApplication, since the font database works only under one; the list is empty
// when no family is scalable.
QStringList CTitleFontDlg::ScalableFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family))
            families << family;
    return families;
}

// The base is initialised before m_form, so it gets a reference to a form not yet built; work
// through that form has to wait for the constructor body.
CTitleFontDlg::CTitleFontDlg(TitleFontFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, ScalableFamilies(), QApplication::font().family())
{
    using Form = CTitleFontForm;
    setWindowTitle(QStringLiteral("标题字体"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("字体:")), 0, 0);
    grid->addWidget(Ctl::Label(QStringLiteral("字形:")), 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("大小:")), 0, 2);
    QComboBox* face = Ctl::Combo(Form::kFaceId);
    face->setMinimumWidth(180);
    grid->addWidget(face, 1, 0);
    grid->addWidget(Ctl::Combo(Form::kStyleId), 1, 1);
    QComboBox* size = Ctl::Combo(Form::kSizeId, true);
    size->setMinimumWidth(70);
    grid->addWidget(size, 1, 2);
    grid->setColumnStretch(0, 1);
    auto* effects = new QHBoxLayout;
    effects->addWidget(Ctl::Check(Form::kUnderlineId, QStringLiteral("加下划线")));
    effects->addWidget(Ctl::Check(Form::kStrikeOutId, QStringLiteral("加删除线")));
    effects->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(effects);
    layout->addLayout(OkCancelRow());
    StartForm();
}
