/*
 * Creates the widgets of code-built dialogs and gives each its object name through Named and
 * SetName, so the forms can find them by id. The widgets are made without a parent: the caller's
 * layout or parent widget has to take them over, or they are never freed.
 */
#include "dialogs/base/ControlFactory.h"

#include "dialogs/base/SpinEdit.h"
#include "dialogs/base/WidgetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A password field: its text is masked and never leaves it by copying, cutting or dragging.
class CPasswordEdit : public QLineEdit
{
public:
    CPasswordEdit()
    {
        setEchoMode(QLineEdit::Password);
        setDragEnabled(false);
        // The standard context menu has Copy and Cut entries, which would go past the key handling
        // below.
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The copy and cut keys end here and do not reach QLineEdit; the ignored event passes on
        // to the parent widget. All other keys, paste among them, work as usual.
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

void Ctl::SetName(QWidget* widget, int id)
{
    if (id != 0)
        widget->setObjectName(CWidgetControls::ObjectName(id));
}

QLineEdit* Ctl::Edit(int id)
{
    return Named(new QLineEdit, id);
}

QLineEdit* Ctl::PasswordEdit(int id)
{
    return Named<QLineEdit>(new CPasswordEdit, id);
}

CSpinEdit* Ctl::Spin(int id)
{
    return Named(new CSpinEdit, id);
}

QLabel* Ctl::Label(const QString& text, int id)
{
    return Named(new QLabel(text), id);
}

QCheckBox* Ctl::Check(int id, const QString& text)
{
    return Named(new QCheckBox(text), id);
}

QRadioButton* Ctl::Radio(int id, const QString& text)
{
    return Named(new QRadioButton(text), id);
}

QComboBox* Ctl::Combo(int id, bool editable)
{
    auto* combo = Named(new QComboBox, id);
    combo->setEditable(editable);
    // Otherwise Enter in the edit field would add the typed text to the list as a new item.
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QListWidget* Ctl::List(int id)
{
    return Named(new QListWidget, id);
}

QPushButton* Ctl::Button(int id, const QString& text)
{
    auto* button = Named(new QPushButton(text), id);
    // Buttons inside a QDialog are auto-default unless told otherwise, and a focused one would
    // then take Enter away from the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* Ctl::Group(int id, const QString& title)
{
    return Named(new QGroupBox(title), id);
}
