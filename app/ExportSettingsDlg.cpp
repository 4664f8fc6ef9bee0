/*
 * Lets the user choose which pages and which parts of a report are exported. The public fields
 * carry the choice: the constructor fills the controls from them and accept() writes them back, so
 * after a cancel they still hold their starting values. The page list only counts while the box
 * for all pages is off.
 */
#include "app/ExportSettingsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

// Turns 0-based list rows into 1-based pages: rows 4 and 1 are sorted to 1 and 4 and give "2/5/"
// with count 2.
CExportSettingsDlg::PageChoice CExportSettingsDlg::ChoosePages(QList<int> selectedRows)
{
    std::sort(selectedRows.begin(), selectedRows.end());
    PageChoice choice;
    for (int row : selectedRows) {
        // As the rows are sorted by now, the limit drops the highest pages, not the ones clicked
        // last.
        if (int(choice.pages.size()) == kMaxChosenPages)
            break;
        choice.pages.push_back(row + 1);
        choice.pageList += QString::number(row + 1) + u'/';
    }
    choice.pageCount = int(choice.pages.size());
    // An empty selection still exports something, namely page 1.
    if (choice.pages.empty()) {
        choice.pages = {1};
        choice.pageList = QStringLiteral("1/");
        choice.pageCount = 1;
    }
    return choice;
}

CExportSettingsDlg::CExportSettingsDlg(int pages, QWidget* parent)
    : QDialog(parent)
    , pageCount(pages)
    , m_pAll(new QCheckBox(QStringLiteral("全部"), this))
    , m_pData(new QCheckBox(QStringLiteral("数据"), this))
    , m_pFormat(new QCheckBox(QStringLiteral("格式"), this))
    , m_pFormula(new QCheckBox(QStringLiteral("公式"), this))
    , m_pPages(new QListWidget(this))
{
    setObjectName(QStringLiteral("dlg536"));
    setWindowTitle(QStringLiteral("导出设置"));
    m_pAll->setObjectName(QStringLiteral("ctl1280"));
    m_pData->setObjectName(QStringLiteral("ctl1277"));
    m_pFormat->setObjectName(QStringLiteral("ctl1278"));
    m_pFormula->setObjectName(QStringLiteral("ctl1279"));
    m_pPages->setObjectName(QStringLiteral("ctl1002"));
    m_pPages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pAll->setChecked(allPages);
    m_pData->setChecked(data);
    m_pFormat->setChecked(format);
    m_pFormula->setChecked(formula);
    for (int page = 1; page <= pageCount; ++page)
        m_pPages->addItem(QStringLiteral("第%1页").arg(page));
    // Connected after the boxes were set, so the starting state does not reach the list; allPages
    // starts as false, which fits a list that starts enabled.
    connect(m_pAll, &QCheckBox::toggled, m_pPages, [this](bool all) { m_pPages->setEnabled(!all); });

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportSettingsDlg::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("选择页"), this), 0, 0);
    layout->addWidget(m_pAll, 0, 1);
    layout->addWidget(m_pPages, 1, 0, 4, 1);
    layout->addWidget(m_pData, 1, 1);
    layout->addWidget(m_pFormat, 2, 1);
    layout->addWidget(m_pFormula, 3, 1);
    layout->addWidget(buttons, 4, 1);
}

void CExportSettingsDlg::accept()
{
    allPages = m_pAll->isChecked();
    data = m_pData->isChecked();
    format = m_pFormat->isChecked();
    formula = m_pFormula->isChecked();
    // With all pages chosen, pageList and pages stay empty and pageCount keeps the total given to
    // the constructor; otherwise it becomes the number of chosen pages.
    if (!allPages) {
        QList<int> rows;
        for (const QModelIndex& index : m_pPages->selectionModel()->selectedIndexes())
            rows.push_back(index.row());
        const PageChoice choice = ChoosePages(rows);
        pageList = choice.pageList;
        pageCount = choice.pageCount;
        pages = choice.pages;
    }
    QDialog::accept();
}
