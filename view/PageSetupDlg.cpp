/*
 * Builds the page setup window from a form object and passes what the user does back to it.
 * Switch, direction and spin clicks reach the form at once, while the range edits, margins and
 * scale are read together when OK is pressed. The form then checks the values; a refusal is shown
 * as a message and the window stays open, and a success replaces the stored result before the
 * window closes.
 */
#include "view/PageSetupDlg.h"

#include "model/GlobalServices.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The edit has no parent yet; adding it to the group box's grid hands ownership to the box.
QLineEdit* RangeEdit(const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

CPageSetupDlg::CPageSetupDlg(const PageSetupRequest& request, QWidget* parent)
    : QDialog(parent), m_form(request.values, request.lastRow, request.lastColumn), m_result(request.values)
{
    setWindowTitle(QStringLiteral("页面设置"));

    auto* lines = new QGroupBox;
    auto* linesLayout = new QGridLayout(lines);
    m_pHead = new QCheckBox(QStringLiteral("页首："));
    m_pFoot = new QCheckBox(QStringLiteral("页尾："));
    m_pHead->setChecked(m_form.HeadOn());
    m_pFoot->setChecked(m_form.FootOn());
    m_pHeadFirst = RangeEdit(m_form.HeadFirstText());
    m_pHeadLast = RangeEdit(m_form.HeadLastText());
    m_pFootFirst = RangeEdit(m_form.FootFirstText());
    m_pFootLast = RangeEdit(m_form.FootLastText());
    linesLayout->addWidget(m_pHead, 0, 0);
    linesLayout->addWidget(m_pHeadFirst, 0, 1);
    linesLayout->addWidget(new QLabel(QStringLiteral("-")), 0, 2);
    linesLayout->addWidget(m_pHeadLast, 0, 3);
    linesLayout->addWidget(m_pFoot, 1, 0);
    linesLayout->addWidget(m_pFootFirst, 1, 1);
    linesLayout->addWidget(new QLabel(QStringLiteral("-")), 1, 2);
    linesLayout->addWidget(m_pFootLast, 1, 3);
    m_pRows = new QRadioButton(QStringLiteral("行"));
    m_pColumns = new QRadioButton(QStringLiteral("列"));
    m_pRows->setChecked(m_form.Orientation() == 0);
    m_pColumns->setChecked(m_form.Orientation() == 1);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(m_pRows);
    orientation->addWidget(m_pColumns);
    orientation->addStretch();
    linesLayout->addLayout(orientation, 2, 0, 1, 4);

    auto* margins = new QGroupBox;
    auto* marginsLayout = new QGridLayout(margins);
    const QString labels[4] = {QStringLiteral("左:"), QStringLiteral("右:"), QStringLiteral("上:"),
                               QStringLiteral("下:")};
    // Side order is left, right, top, bottom, as in Margin and SetMargin. Two sides share a grid
    // row: side 3 lands in row 1, with its label in column 2 and its spin box in column 3.
    for (int side = 0; side < 4; ++side) {
        m_pMargins[side] = new QSpinBox;
        m_pMargins[side]->setRange(0, CPageSetupForm::kMaxMargin);
        m_pMargins[side]->setValue(m_form.Margin(side));
        m_pMargins[side]->setSuffix(QStringLiteral(" mm"));
        marginsLayout->addWidget(new QLabel(labels[side]), side / 2, (side % 2) * 2);
        marginsLayout->addWidget(m_pMargins[side], side / 2, (side % 2) * 2 + 1);
    }

    auto* scaleRow = new QHBoxLayout;
    m_pScale = new QLineEdit(m_form.ScaleText());
    m_pScale->setMaximumWidth(60);
    auto* up = new QToolButton;
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setArrowType(Qt::DownArrow);
    scaleRow->addWidget(new QLabel(QStringLiteral("在0.3到3倍之间:")));
    scaleRow->addWidget(m_pScale);
    scaleRow->addWidget(up);
    scaleRow->addWidget(down);
    scaleRow->addStretch();

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines);
    layout->addWidget(margins);
    layout->addLayout(scaleRow);
    layout->addWidget(buttons);

    // ToggleHead flips the switch rather than setting it, so the form must start equal to the box
    // and hear of each user click once. setChecked does not emit clicked, whereas it would emit
    // toggled.
    connect(m_pHead, &QCheckBox::clicked, this, [this] {
        m_form.ToggleHead();
        UpdateRangeEdits();
    });
    connect(m_pFoot, &QCheckBox::clicked, this, [this] {
        m_form.ToggleFoot();
        UpdateRangeEdits();
    });
    // The range texts stay as they are when the direction changes and are parsed by the new one on
    // OK; a "C" left in an enabled range is refused once rows are chosen.
    connect(m_pRows, &QRadioButton::clicked, this, [this] { m_form.SetOrientation(0); });
    connect(m_pColumns, &QRadioButton::clicked, this, [this] { m_form.SetOrientation(1); });
    // The spin's up arrow is its negative step: it raises the scale.
    const auto spin = [this](int step) {
        // The form has not seen what was typed since the last spin, so the step would otherwise
        // start from an old scale; typing 1.5 and pressing up gives 1.6.
        m_form.SetScaleText(m_pScale->text());
        m_form.SpinScale(step);
        m_pScale->setText(m_form.ScaleText());
    };
    connect(up, &QToolButton::clicked, this, [spin] { spin(-1); });
    connect(down, &QToolButton::clicked, this, [spin] { spin(+1); });
    // accept is virtual, so this ends in the override below and its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateRangeEdits();
}

// A disabled edit keeps its text, so switching a range off and on again loses nothing.
void CPageSetupDlg::UpdateRangeEdits()
{
    m_pHeadFirst->setEnabled(m_form.HeadOn());
    m_pHeadLast->setEnabled(m_form.HeadOn());
    m_pFootFirst->setEnabled(m_form.FootOn());
    m_pFootLast->setEnabled(m_form.FootOn());
}

// Switches and direction are absent because their click handlers have already stored them.
void CPageSetupDlg::ReadControls()
{
    m_form.SetHeadTexts(m_pHeadFirst->text(), m_pHeadLast->text());
    m_form.SetFootTexts(m_pFootFirst->text(), m_pFootLast->text());
    for (int side = 0; side < 4; ++side)
        m_form.SetMargin(side, m_pMargins[side]->value());
    m_form.SetScaleText(m_pScale->text());
}

bool CPageSetupDlg::TryAccept()
{
    ReadControls();
    // Accept may leave half-filled values behind when it refuses, so it writes to a local and
    // m_result changes only on success.
    PageSetupValues values;
    const QString error = m_form.Accept(values);
    if (!error.isEmpty()) {
        ShowMessageBox(error);
        return false;
    }
    m_result = values;
    return true;
}

void CPageSetupDlg::accept()
{
    if (TryAccept())
        QDialog::accept();
}
