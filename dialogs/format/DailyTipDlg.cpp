/*
 * Builds the tip window: a white panel with heading and tip, a button column beside it, and the
 * start-up check box below. The form works on the controls by id and is told of the end of the
 * dialog in done().
 */
#include "dialogs/format/DailyTipDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "model/StringTable.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns a panel without a parent; the layout it is added to hands it to the dialog, which then
// owns it.
QWidget* WhitePanel()
{
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    // A plain widget does not paint its palette background by itself, so without this the white
    // Window colour might not show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}
} // namespace

CDailyTipDlg::CDailyTipDlg(DailyTipFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("日积月累"));
    QWidget* panel = WhitePanel();
    auto* heading = new QLabel(LoadResString(CDailyTipForm::kHeadingText));
    QFont headingFont(QStringLiteral("Tahoma"));
    // Four points above the dialog's font: 9 becomes 13.
    headingFont.setPointSize(font().pointSize() + 4);
    heading->setFont(headingFont);
    // Created empty under kTipId, with word wrap and a minimum size that leave room for a longer
    // tip.
    QLabel* tip = Ctl::Label(QString(), CDailyTipForm::kTipId);
    tip->setWordWrap(true);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip->setMinimumSize(380, 120);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(heading);
    panelLayout->addWidget(tip, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Ctl::Button(CDailyTipForm::kNextId, QStringLiteral("下一个(&N)")));
    // Closing uses the OK id, so this button ends the dialog as a confirmation.
    QPushButton* close = Ctl::Button(DialogResult::kOk, QStringLiteral("关闭(&C)"));
    close->setDefault(true);
    buttons->addWidget(close);
    buttons->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Ctl::Check(CDailyTipForm::kStartUpId, QStringLiteral("在开始时启动日积月累(&S)")));
    StartForm();
}

void CDailyTipDlg::done(int result)
{
    // The form is closed before the base ends the dialog, whatever the result code.
    m_form.Close();
    CFormDialog::done(result);
}
