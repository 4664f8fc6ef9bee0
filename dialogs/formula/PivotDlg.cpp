/*
 * Shows pivoted report cells in a read-only grid and can save that grid as a report file. Show
 * fills the model and sizes the grid, and must run before the dialog is executed, or the grid has
 * nothing to show. Save then writes the same model, so the file is made from what the user sees.
 */
#include "dialogs/formula/PivotDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/PivotGridSaver.h"
#include "model/StringTable.h"

#include <QLabel>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kFilterId = 62576;      // "报表文件(*.rep)|*.rep||"
constexpr int kSaveAsId = 62134;      // "保存为"
constexpr int kWriteFailedId = 62962; // "生成文件错！"
constexpr int kSaveAsMode = 3;
constexpr int kTwipsPerInch = 1440;

// Row 0 (the titles) and column 0 (the page labels) are drawn as headers.
class CHeaderCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the whole option, background included, so the header brush has to be set
    // after it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == 0 || index.column() == 0)
            option->backgroundBrush = option->palette.button();
    }
};

// Rounded to the nearest pixel: 250 twips are 17 pixels at 96 dpi.
int PixelsOfTwips(const QWidget& widget, int twips)
{
    // Adding half of 1440 before the integer division rounds instead of cutting off: 1200 twips at
    // 96 dpi give (115200 + 720) / 1440 = 80 pixels.
    return (twips * widget.logicalDpiY() + kTwipsPerInch / 2) / kTwipsPerInch;
}

} // namespace

CPivotDlg::CPivotDlg(IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_files(files), m_messages(messages), m_grid(new QTableView)
{
    setWindowTitle(QStringLiteral("透视"));
    Ctl::SetName(m_grid, kGridId);
    // The view does not own its model, which stays a member of the dialog.
    m_grid->setModel(&m_model);
    m_grid->setItemDelegate(new CHeaderCellDelegate(m_grid));
    // The titles and page labels are ordinary cells of the model, so the view's own headers would
    // only add row and column numbers.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setMinimumSize(520, 300);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("从下表可以观察到后续页的数据：")));
    layout->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* save = Ctl::Button(kSaveId, QStringLiteral("保存"));
    buttons->addWidget(save);
    QPushButton* close = Ctl::Button(1, LoadResString(63138));
    close->setDefault(true);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &CPivotDlg::Save);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void CPivotDlg::Show(const IPivotSource& source, const std::vector<std::optional<PivotArea>>& areas,
                     const QStringList& titles)
{
    m_model.Build(source, areas, titles);
    // The smallest allowed row height is lowered first, so that the style's own minimum does not
    // stand in the way of rows of about 17 pixels.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(PixelsOfTwips(*this, kRowTwips));
    m_grid->horizontalHeader()->setDefaultSectionSize(PixelsOfTwips(*this, kColumnTwips));
    m_grid->setFont(QFont(QStringLiteral("Tahoma")));
}

void CPivotDlg::Save()
{
    FileChoiceRequest request;
    request.open = false;
    request.mode = kSaveAsMode;
    request.defaultExtension = QStringLiteral("*.rep");
    request.fileName = QStringLiteral("Browse");
    request.filter = LoadResString(kFilterId);
    request.title = LoadResString(kSaveAsId);
    const std::optional<FileChoice> choice = m_files.ChooseFile(request);
    // A cancelled choice or an empty path list ends the call without a message, and no file is
    // written.
    if (!choice || choice->paths.isEmpty())
        return;
    // Just the first path is used. Success shows nothing, and in both cases the pivot view stays
    // open.
    if (!PivotGridSaver::Save(m_model, choice->paths.front()))
        m_messages.Tell(LoadResString(kWriteFailedId));
}
