#include "dialogs/base/FormDialog.h"

#include "dialogs/base/ControlFactory.h"
#include "model/StringTable.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr int kOkTextId = 63138;
constexpr int kCancelTextId = 63139;
} // namespace

CFormDialog::CFormDialog(CDialogForm& form, IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_form(form), m_controls(new CWidgetControls(*this, *this, messages))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// QDialog hides a dialog that goes while shown, and the focus leaving its controls fires their signals: by then
// this part of the dialog is gone, so nothing may reach the form any more.
CFormDialog::~CFormDialog()
{
    m_controls->Unbind();
}

void CFormDialog::StartForm()
{
    BindForm();
    m_form.Start(*m_controls);
}

void CFormDialog::BindForm()
{
    m_controls->Bind([this](int id, ControlEvent event) { OnEvent(id, event); },
                     [this](int id, int step) { m_form.OnSpin(*m_controls, id, step); },
                     [this](int result) { done(result); });
}

void CFormDialog::Restart()
{
    m_form.Start(*m_controls);
}

QBoxLayout* CFormDialog::OkCancelRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = Ctl::Button(kOkId, LoadResString(kOkTextId));
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(Ctl::Button(kCancelId, LoadResString(kCancelTextId)));
    return row;
}

void CFormDialog::OnEvent(int id, ControlEvent event)
{
    if (id == kOkId && event == ControlEvent::Clicked) {
        if (const std::optional<int> result = m_form.Ok(*m_controls))
            done(*result);
        return;
    }
    if (id == kCancelId && event == ControlEvent::Clicked) {
        done(DialogResult::kCancel);
        return;
    }
    m_form.OnControl(*m_controls, id, event);
}

void CFormDialog::reject()
{
    done(DialogResult::kCancel);
}
