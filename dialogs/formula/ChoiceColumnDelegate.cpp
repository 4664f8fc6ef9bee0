#include "dialogs/formula/ChoiceColumnDelegate.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>

QWidget* CChoiceColumnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* chooser = Ctl::Named(new QComboBox(parent), m_nControlId);
    chooser->addItems(m_choices);
    return chooser;
}

void CChoiceColumnDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* chooser = static_cast<QComboBox*>(editor);
    chooser->setCurrentIndex(chooser->findText(index.data().toString()));
}

void CChoiceColumnDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
}
