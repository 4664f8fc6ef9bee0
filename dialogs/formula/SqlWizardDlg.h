#pragma once
// The SQL wizard (dialog 530 "SQL向导"), the argument dialog of GETRECORD: tables of the report dictionary,
// their fields moved into the selected list with a sort and a summary mode each, a condition (built with the
// condition wizard), the display area, the record limit and the display format; 确定 composes the statement.
#include "dialogs/forms/FunctionCallFields.h"

#include <QDialog>

#include <functional>

class CTableFieldTreeCtrl;
class IErpDictionary;
class IMessageSeam;
class QTreeWidget;

class CSqlWizardDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTreeId = 1235;
    static constexpr int kFieldsId = 1239;
    static constexpr int kSelectedId = 1240;
    static constexpr int kSortChooserId = 1241;
    static constexpr int kSummaryChooserId = 1269;
    static constexpr int kDistinctId = 1238;
    static constexpr int kConditionId = 1258;
    static constexpr int kAreaId = 1264;
    static constexpr int kLimitId = 1263;
    static constexpr int kFormatId = 1265;
    static constexpr int kAddId = 1007;
    static constexpr int kAddAllId = 1266;
    static constexpr int kRemoveId = 1267;
    static constexpr int kRemoveAllId = 1268;
    static constexpr int kWizardId = 1234;
    static constexpr int kFinishId = 1236;
    static constexpr int kSortColumn = 3;
    static constexpr int kSummaryColumn = 4;

    using Runner = std::function<int(QDialog& dialog)>;

    CSqlWizardDlg(SqlWizardResult& result, IErpDictionary* dictionary, IMessageSeam& messages,
                  QWidget* parent = nullptr);

    // Reads the dictionary again and empties the field list, as each opening does.
    void Reload();
    // How the condition wizard is run (QDialog::exec unless a test says otherwise).
    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    void reject() override;

private:
    void AddRows(bool all);
    void RemoveRows(bool all);
    void EditChoice(int column);
    void RunConditionWizard();
    void Finish();

    SqlWizardResult& m_result;
    IErpDictionary* m_dictionary;
    IMessageSeam& m_messages;
    QString m_conditionWorkingText; // kept between openings of the condition wizard
    CTableFieldTreeCtrl* m_tree;
    QTreeWidget* m_fields;
    QTreeWidget* m_selected;
    Runner m_runner;
};
