#pragma once
// The controls of a form over real widgets: the control `id` is the child widget named "ctl" + id of the root
// widget. User events of those widgets reach the handler; changes that the form makes through this interface
// raise none (as a dialog's own changes notify nobody), so a form reacts only to the user.
#include "dialogs/forms/DialogControls.h"

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

class CWidgetControls : public QObject, public IDialogControls
{
    Q_OBJECT

public:
    using EventHandler = std::function<void(int id, ControlEvent event)>;
    using SpinHandler = std::function<void(int id, int step)>;
    using EndHandler = std::function<void(int result)>;

    // `root`: the dialog or page whose children are the controls; `window`: the widget whose title is the
    // caption (the dialog).
    CWidgetControls(QWidget& root, QWidget& window, IMessageSeam& messages);

    // Connects the events of every control under the root to the handlers.
    void Bind(EventHandler events, SpinHandler spins, EndHandler end);
    // Drops the handlers: the controls' later events (a dialog going while shown still moves the focus) reach
    // nobody.
    void Unbind();

    // The widget of a control; null when the root has none.
    QWidget* Widget(int id) const;
    bool Owns(const QWidget& widget) const;
    static QString ObjectName(int id) { return QStringLiteral("ctl%1").arg(id); }
    // The id of a widget named "ctl" + id, 0 for any other.
    static int IdOf(const QObject& widget);

    QString Text(int id) const override;
    void SetText(int id, const QString& text) override;
    int Value(int id) const override;
    void SetValue(int id, int value) override;
    QStringList Items(int id) const override;
    void SetItems(int id, const QStringList& items) override;
    bool IsItemChecked(int id, int index) const override;
    void SetItemChecked(int id, int index, bool checked) override;
    TextSpan Selection(int id) const override;
    void Select(int id, TextSpan span) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsVisible(int id) const override;
    void SetVisible(int id, bool visible) override;
    void SetMaxLength(int id, int length) override;
    void SetTristate(int id, bool tristate) override;
    void Focus(int id) override;
    void Repaint(int id) override;
    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    void EndDialog(int result) override;
    IMessageSeam& Messages() override { return m_messages; }

private:
    // While the form changes controls, their signals are not events.
    struct Quiet;
    void Notify(int id, ControlEvent event);

    QWidget& m_root;
    QWidget& m_window;
    IMessageSeam& m_messages;
    EventHandler m_events;
    SpinHandler m_spins;
    EndHandler m_end;
    int m_nQuiet = 0;
    mutable QHash<int, QWidget*> m_widgets;
};
