/*
 * Translates between numbered controls and the Qt widgets under a root: a call looks up its widget
 * by id, then tries widget classes in turn with qobject_cast and uses the first that fits. An id
 * without a widget gives null, which fails each cast, so readers return an empty, zero or false
 * default and setters do nothing. In the other direction, Bind connects widget signals to lambdas
 * that carry the id to the stored handlers. Many setters hold a Quiet, and Notify drops the events
 * that arrive while one is alive.
 */
#include "dialogs/base/WidgetControls.h"

#include "dialogs/base/SpinEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QRadioButton>
#include <QWidget>

// Counts instead of setting a flag, so that scopes may nest: with two alive the count is 2, and
// events pass again only after both destructors ran. This works because direct connections deliver
// signals inside the setter call, while the count is still raised.
struct CWidgetControls::Quiet
{
    explicit Quiet(CWidgetControls& controls) : m_controls(controls) { ++m_controls.m_nQuiet; }
    ~Quiet() { --m_controls.m_nQuiet; }
    CWidgetControls& m_controls;
};

CWidgetControls::CWidgetControls(QWidget& root, QWidget& window, IMessageSeam& messages)
    : QObject(&root), m_root(root), m_window(window), m_messages(messages)
{
}

// Parses the part behind the prefix: "ctl504" gives 504, while "ctl", "ctlOk" and "list7" give 0.
// Since 0 means no control, a widget named "ctl0" is passed over by Bind.
int CWidgetControls::IdOf(const QObject& widget)
{
    const QString name = widget.objectName();
    if (!name.startsWith(QLatin1String("ctl")))
        return 0;
    bool ok = false;
    const int id = name.mid(3).toInt(&ok);
    return ok ? id : 0;
}

QWidget* CWidgetControls::Widget(int id) const
{
    // Only a found widget is taken from the cache; a stored null is searched again, so a control
    // created after the first lookup is still found.
    auto found = m_widgets.constFind(id);
    if (found != m_widgets.constEnd() && found.value())
        return found.value();
    QWidget* widget = nullptr;
    // The name alone does not decide: a nested dialog may use the same ids, so the first match
    // that belongs to this window wins.
    for (QWidget* named : m_root.findChildren<QWidget*>(ObjectName(id))) {
        if (Owns(*named)) {
            widget = named;
            break;
        }
    }
    m_widgets.insert(id, widget);
    return widget;
}

bool CWidgetControls::Owns(const QWidget& widget) const
{
    // A dialog kept inside another (a wizard's steps) is a window of its own: its controls are not ours.
    return widget.window() == m_root.window();
}

// Stores the handlers, then picks one branch per widget by its class. The lambdas capture the id
// by value and look at the stored handler when they run, which lets Unbind silence them without
// disconnecting. A second call would connect the widgets again and deliver each event twice.
void CWidgetControls::Bind(EventHandler events, SpinHandler spins, EndHandler end)
{
    m_events = std::move(events);
    m_spins = std::move(spins);
    m_end = std::move(end);
    for (QWidget* widget : m_root.findChildren<QWidget*>()) {
        const int id = IdOf(*widget);
        if (id == 0 || !Owns(*widget))
            continue;
        if (auto* spin = qobject_cast<CSpinEdit*>(widget)) {
            // Steps go straight to the spin handler and not through Notify, so the quiet count
            // does not hold them back.
            spin->SetStepHandler([this, id](int step) {
                if (m_spins)
                    m_spins(id, step);
            });
            connect(spin, &CSpinEdit::textChanged, this, [this, id] { Notify(id, ControlEvent::Changed); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this, [this, id] { Notify(id, ControlEvent::Clicked); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textChanged, this, [this, id] { Notify(id, ControlEvent::Changed); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // activated comes from the user's choice only, but editTextChanged also follows
            // changes made in code, which Notify has to filter. In an editable combo, choosing an
            // item with another text reports Changed from both signals.
            connect(combo, &QComboBox::activated, this, [this, id] { Notify(id, ControlEvent::Changed); });
            if (combo->isEditable())
                connect(combo, &QComboBox::editTextChanged, this, [this, id] { Notify(id, ControlEvent::Changed); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            connect(list, &QListWidget::currentRowChanged, this, [this, id] { Notify(id, ControlEvent::Changed); });
            connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { Notify(id, ControlEvent::DoubleClicked); });
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(text, &QPlainTextEdit::textChanged, this, [this, id] { Notify(id, ControlEvent::Changed); });
        }
    }
}

void CWidgetControls::Unbind()
{
    m_events = {};
    m_spins = {};
    m_end = {};
}

void CWidgetControls::Notify(int id, ControlEvent event)
{
    // Events under a Quiet are dropped, not queued, so nothing is reported late.
    if (m_nQuiet == 0 && m_events)
        m_events(id, event);
}

QString CWidgetControls::Text(int id) const
{
    QWidget* widget = Widget(id);
    if (auto* spin = qobject_cast<CSpinEdit*>(widget))
        return spin->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    // A list without a current item reads as empty text, the same answer as for a missing widget.
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return text->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return QString();
}

void CWidgetControls::SetText(int id, const QString& value)
{
    Quiet quiet(*this);
    QWidget* widget = Widget(id);
    if (auto* spin = qobject_cast<CSpinEdit*>(widget))
        spin->SetText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An editable combo takes any text. A fixed one can only show its own items: findText
        // gives -1 for an unknown text, which leaves it without a choice.
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(combo->findText(value));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        text->setPlainText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(value);
}

int CWidgetControls::Value(int id) const
{
    QWidget* widget = Widget(id);
    // QCheckBox is itself a QAbstractButton, so it has to be tried first; the button branch would
    // fold the third state into 1.
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        // Qt numbers the third state 1 and the checked state 2; the forms count 1 checked, 2 the third state.
        switch (check->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? 1 : 0;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return list->currentRow();
    return 0;
}

void CWidgetControls::SetValue(int id, int value)
{
    Quiet quiet(*this);
    QWidget* widget = Widget(id);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        // Value 2 switches the third state on, and a later 0 or 1 does not switch it off;
        // SetTristate can.
        if (value == 2)
            check->setTristate(true);
        check->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The checked button of an exclusive group can only be cleared with the group rule off for a moment.
        const bool exclusive = button->autoExclusive();
        // Checking keeps the rule on, so that the neighbours of a radio button are cleared;
        // clearing must leave them alone. The old setting is put back in either case.
        if (!value)
            button->setAutoExclusive(false);
        button->setChecked(value != 0);
        button->setAutoExclusive(exclusive);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An index outside the items means no choice: with 4 items, 3 is taken, while 4 and -1
        // both become -1.
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(value >= 0 && value < list->count() ? value : -1);
        // A list keeps its selection apart from its current row, so a negative value clears both.
        if (value < 0)
            list->clearSelection();
    }
}

QStringList CWidgetControls::Items(int id) const
{
    QStringList items;
    QWidget* widget = Widget(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int index = 0; index < combo->count(); ++index)
            items << combo->itemText(index);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int index = 0; index < list->count(); ++index)
            items << list->item(index)->text();
    return items;
}

void CWidgetControls::SetItems(int id, const QStringList& items)
{
    Quiet quiet(*this);
    QWidget* widget = Widget(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // clear() would also wipe what the user typed, so the text is kept and put back last. The
        // index is reset before that because adding to an empty combo makes item 0 current and
        // shows its text in the edit line.
        const QString edited = combo->isEditable() ? combo->currentText() : QString();
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(edited);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        list->addItems(items);
        list->setCurrentRow(-1);
    }
}

bool CWidgetControls::IsItemChecked(int id, int index) const
{
    auto* list = qobject_cast<QListWidget*>(Widget(id));
    // item() gives null for an index outside the list, which then reads as unchecked.
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item && (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked;
}

void CWidgetControls::SetItemChecked(int id, int index, bool checked)
{
    Quiet quiet(*this);
    auto* list = qobject_cast<QListWidget*>(Widget(id));
    if (QListWidgetItem* item = list ? list->item(index) : nullptr) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

TextSpan CWidgetControls::Selection(int id) const
{
    QWidget* widget = Widget(id);
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        const QTextCursor cursor = text->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }
    // selectionStart() of a QLineEdit is -1 without a selection, so the caret position is given
    // with length 0 instead. A QTextCursor needs no such case: both its ends are then the caret.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->hasSelectedText() ? TextSpan{edit->selectionStart(), edit->selectionLength()}
                                       : TextSpan{edit->cursorPosition(), 0};
    return {};
}

void CWidgetControls::Select(int id, TextSpan span)
{
    Quiet quiet(*this);
    QWidget* widget = Widget(id);
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // textCursor() returns a copy, so the moves show only after setTextCursor. The first
        // setPosition moves the anchor too, the second leaves it: start 3 and length 4 put the
        // anchor at 3 and the caret at 7.
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        text->ensureCursorVisible();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setSelection(span.start, span.length);
    }
}

bool CWidgetControls::IsEnabled(int id) const
{
    QWidget* widget = Widget(id);
    return widget && widget->isEnabled();
}

void CWidgetControls::SetEnabled(int id, bool enabled)
{
    if (QWidget* widget = Widget(id))
        widget->setEnabled(enabled);
}

bool CWidgetControls::IsVisible(int id) const
{
    QWidget* widget = Widget(id);
    // Asks whether the control would show if the root did. isVisible would answer false for each
    // control while the dialog is not yet on screen.
    return widget && widget->isVisibleTo(&m_root);
}

void CWidgetControls::SetVisible(int id, bool visible)
{
    if (QWidget* widget = Widget(id))
        widget->setVisible(visible);
}

void CWidgetControls::SetMaxLength(int id, int length)
{
    QWidget* widget = Widget(id);
    if (auto* spin = qobject_cast<CSpinEdit*>(widget))
        spin->SetMaxLength(length);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setMaxLength(length);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->setMaxLength(length);
}

void CWidgetControls::SetTristate(int id, bool tristate)
{
    Quiet quiet(*this);
    if (auto* check = qobject_cast<QCheckBox*>(Widget(id)))
        check->setTristate(tristate);
}

void CWidgetControls::Focus(int id)
{
    QWidget* widget = Widget(id);
    if (!widget)
        return;
    // The text is selected along with the focus, so the next key typed replaces the old entry.
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* spin = qobject_cast<CSpinEdit*>(widget))
        spin->SelectAllText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void CWidgetControls::Repaint(int id)
{
    if (QWidget* widget = Widget(id))
        widget->update();
}

QString CWidgetControls::Caption() const
{
    return m_window.windowTitle();
}

void CWidgetControls::SetCaption(const QString& caption)
{
    m_window.setWindowTitle(caption);
}

void CWidgetControls::EndDialog(int result)
{
    // After Unbind the handler is empty and the result goes nowhere.
    if (m_end)
        m_end(result);
}
