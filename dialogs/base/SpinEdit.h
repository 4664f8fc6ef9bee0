#pragma once
// An edit with spin buttons whose text is free: the user may type anything, and the dialog's form checks it
// when the dialog is confirmed. The buttons, the arrow keys and the wheel do not clamp a number as QSpinBox
// would: each step is handed to the step handler (the form's rule), which writes the new text itself.
#include <QAbstractSpinBox>

#include <functional>

class CSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit CSpinEdit(QWidget* parent = nullptr);

    // Called once per step: +1 up, -1 down.
    void SetStepHandler(std::function<void(int step)> handler) { m_stepHandler = std::move(handler); }

    void SetText(const QString& text);
    void SetMaxLength(int length);
    void SelectAllText();

    // Room for six digits besides the buttons, whatever the text is now (the base measures its range).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    std::function<void(int)> m_stepHandler;
};
