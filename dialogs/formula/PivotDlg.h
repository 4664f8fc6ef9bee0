#pragma once
// The pivot view (397 "透视"): chosen cells of a report on the following pages in a grid, row 0 the titles and
// column 0 the page labels; "保存" (1104) saves the grid as a new report. CPivotBrowser shows it for `browse`.
#include "dialogs/forms/PivotModel.h"

#include <QDialog>

class IFileChoiceSeam;
class IMessageSeam;
class QTableView;

class CPivotDlg : public QDialog
{
public:
    static constexpr int kGridId = 1312;
    static constexpr int kSaveId = 1104;
    // Grid units are twips: 250 for a row, 1200 for a column.
    static constexpr int kRowTwips = 250;
    static constexpr int kColumnTwips = 1200;

    CPivotDlg(IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent = nullptr);

    void Show(const IPivotSource& source, const std::vector<std::optional<PivotArea>>& areas, const QStringList& titles);
    CPivotModel& Model() { return m_model; }
    // "保存": asks for a file and writes the grid; a failure shows "生成文件错！".
    void Save();

private:
    IFileChoiceSeam& m_files;
    IMessageSeam& m_messages;
    CPivotModel m_model;
    QTableView* m_grid;
};
