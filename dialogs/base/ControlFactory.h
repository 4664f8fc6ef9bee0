#pragma once
// The controls of dialogs built in code, each named "ctl" + its id so that forms find it. Controls without an
// id (plain labels, layout frames) pass 0 and stay unnamed.
#include <QString>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ctl {

// Gives `widget` the name of control `id` (nothing for id 0) and hands it back.
template <typename Widget>
Widget* Named(Widget* widget, int id);

QLineEdit* Edit(int id);
// An edit that shows dots for what is typed and lets nothing be copied or dragged out of it.
QLineEdit* PasswordEdit(int id);
CSpinEdit* Spin(int id);
QLabel* Label(const QString& text, int id = 0);
QCheckBox* Check(int id, const QString& text);
QRadioButton* Radio(int id, const QString& text);
QComboBox* Combo(int id, bool editable = false);
QListWidget* List(int id);
QPushButton* Button(int id, const QString& text);
QGroupBox* Group(int id, const QString& title);

void SetName(QWidget* widget, int id);

template <typename Widget>
Widget* Named(Widget* widget, int id)
{
    SetName(widget, id);
    return widget;
}

} // namespace Ctl
