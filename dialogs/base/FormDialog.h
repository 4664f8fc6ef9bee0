#pragma once
// The Qt side of a dialog: a QDialog built in code whose controls are named "ctl" + id, over a window-free
// form that holds the members and the logic. The dialog only shows the form's controls and forwards their
// events: OK ("ctl1") runs the form's saving exchange and Confirm, Cancel ("ctl2") and Esc end the dialog
// with 2, a form may end it with any other result (the modal results are the dialog's own numbers).
#include "dialogs/base/WidgetControls.h"
#include "dialogs/forms/DialogForm.h"

#include <QDialog>

class IMessageSeam;
class QPushButton;
class QBoxLayout;

class CFormDialog : public QDialog
{
    Q_OBJECT

public:
    CFormDialog(CDialogForm& form, IMessageSeam& messages, QWidget* parent = nullptr);
    ~CFormDialog() override;

    CWidgetControls& Controls() { return *m_controls; }
    // Opens the form again, as a dialog kept between uses does before each run: Init and the loading exchange.
    void Restart();

    // Esc and the window's close button end the dialog as Cancel does.
    void reject() override;

protected:
    // Called by the derived dialog once its controls exist: binds their events and starts the form.
    void StartForm();
    // Binds the controls' events only: a dialog kept between uses whose form opens at each run (Restart).
    void BindForm();
    // The row of OK and Cancel buttons ("确定", "取消") used by most dialogs, right-aligned.
    QBoxLayout* OkCancelRow();

private:
    void OnEvent(int id, ControlEvent event);

    CDialogForm& m_form;
    CWidgetControls* m_controls;
};
