/*
 * Shows the list of formats beside a preview button whose picture the form supplies. The
 * constructor creates the controls, then starts the form, then sizes the list by its rows.
 */
#include "dialogs/format/ApplyFormatDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/format/BitmapButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CApplyFormatDlg::CApplyFormatDlg(ApplyFormatFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("套用格式"));
    auto* list = new QVBoxLayout;
    list->addWidget(Ctl::Label(QStringLiteral("格式:")));
    QListWidget* formats = Ctl::List(CApplyFormatForm::kListId);
    formats->setMinimumWidth(170);
    list->addWidget(formats, 1);
    auto* preview = Ctl::Named(new CBitmapButton, CApplyFormatForm::kPreviewId);
    preview->SetBitmapSize(QSize(176, 128));
    // The preview holds a callback and not a picture, so each call asks the form anew with the
    // current controls.
    preview->SetBitmapProvider([this] { return m_form.PreviewBitmap(Controls()); });
    auto* right = new QVBoxLayout;
    right->addWidget(Ctl::Label(QStringLiteral("示例:")));
    right->addWidget(preview);
    right->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(list, 1);
    row->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow());
    // Comes after the controls exist and before the height is measured, which needs the rows: 10
    // rows of 17 pixels and a frame of 1 give 174.
    StartForm();
    // Every format in sight, without scrolling.
    formats->setMinimumHeight(formats->sizeHintForRow(0) * formats->count() + 2 * formats->frameWidth() + 2);
}
