#pragma once
// The editor of a list column that takes one of a few texts: a drop-down list named after its control, shown
// over the cell, its choice written back when it loses the focus.
#include <QStringList>
#include <QStyledItemDelegate>

class CChoiceColumnDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CChoiceColumnDelegate(int controlId, QStringList choices, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_nControlId(controlId), m_choices(std::move(choices))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int m_nControlId;
    QStringList m_choices;
};
