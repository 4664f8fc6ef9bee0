#pragma once
// The condition-expression wizard (dialog 534 "条件表达式向导"): operators and dictionary fields appended to
// the working text, with undo and redo. Its result is "Where " and the text, the text as typed in advanced
// use, and nothing for a blank text.
#include "dialogs/forms/CondHistory.h"

#include <QDialog>

class CTableFieldTreeCtrl;
class IErpDictionary;
class IMessageSeam;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CCondExprWizardDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTreeId = 1235;
    static constexpr int kFieldsId = 1259;
    static constexpr int kTextId = 1258;
    static constexpr int kAdvancedId = 1262;
    static constexpr int kUndoId = 1245;
    static constexpr int kRedoId = 1260;
    static constexpr int kFinishId = 1242;

    // `workingText` is shown at the start and, after 确定, holds the text for the next run; `result` the
    // condition.
    CCondExprWizardDlg(QString& workingText, QString& result, IErpDictionary* dictionary, IMessageSeam& messages,
                       QWidget* parent = nullptr);

    void reject() override;

private:
    void Append(const QString& text);
    void Undo();
    void Redo();
    void Finish();
    void UpdateButtons();

    QString& m_workingText;
    QString& m_result;
    IErpDictionary* m_dictionary;
    IMessageSeam& m_messages;
    CCondHistory m_history;
    CTableFieldTreeCtrl* m_tree;
    QTreeWidget* m_fields;
    QPlainTextEdit* m_text;
    QPushButton* m_undo;
    QPushButton* m_redo;
};
