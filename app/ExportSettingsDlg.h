#pragma once
// Dialog 536 "导出设置" of the XML export: all pages or chosen ones ("选择页"), and whether data, format and
// formulas are written. ChoosePages turns the list's selection into the pages exported. 
#include <QDialog>
#include <QList>

#include <vector>

class QCheckBox;
class QListWidget;

class CExportSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxChosenPages = 999;

    // The pages a selection gives: "2/5/" with count 2; no selection gives page 1; at most 999 pages.
    struct PageChoice
    {
        QString pageList;
        int pageCount = 0;
        std::vector<int> pages; // 1-based, list order
    };
    static PageChoice ChoosePages(QList<int> selectedRows);

    CExportSettingsDlg(int pageCount, QWidget* parent = nullptr);

    bool allPages = false;
    bool data = true;
    bool format = true;
    bool formula = true;
    int pageCount = 0;
    QString pageList;
    std::vector<int> pages;

    QCheckBox* AllPagesBox() const { return m_pAll; }
    QListWidget* PageListBox() const { return m_pPages; }
    QCheckBox* DataBox() const { return m_pData; }

    void accept() override;

private:
    QCheckBox* m_pAll;
    QCheckBox* m_pData;
    QCheckBox* m_pFormat;
    QCheckBox* m_pFormula;
    QListWidget* m_pPages;
};
