/*
 * Shows the selected area above a grid of operation buttons. Each button's id is the operation's
 * own number, so no separate mapping from button to result is kept here. There is no OkCancelRow:
 * the cancel button is the last entry of the table.
 */
#include "dialogs/format/CombineCellsDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCombineCellsDlg::CCombineCellsDlg(const CombineCellsRequest& request, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(request)
{
    setWindowTitle(QStringLiteral("组合单元"));
    auto* area = new QHBoxLayout;
    area->addWidget(Ctl::Label(QStringLiteral("选定区域:")));
    area->addWidget(Ctl::Edit(CCombineCellsForm::kAreaId), 1);
    auto* buttons = new QGridLayout;
    // The order here decides only the position on screen; the meaning travels with the id.
    const std::pair<int, QString> operations[] = {
        {CombineCellsRequest::CombineWhole, QStringLiteral("整体组合")},
        {CombineCellsRequest::CombineByRows, QStringLiteral("按行组合")},
        {CombineCellsRequest::CombineByColumns, QStringLiteral("按列组合")},
        {CombineCellsRequest::Uncombine, QStringLiteral("取消组合")},
        {DialogResult::kCancel, QStringLiteral("放弃")},
    };
    int position = 0;
    for (const auto& [id, text] : operations) {
        QPushButton* button = Ctl::Button(id, text);
        // Exactly one button, the whole-area combination, becomes the default for Enter.
        button->setDefault(id == CombineCellsRequest::CombineWhole);
        // Three buttons to a row: position 3 starts row 1 at column 0.
        buttons->addWidget(button, position / 3, position % 3);
        ++position;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(area);
    layout->addLayout(buttons);
    StartForm();
}
