/*
 * A spin box without a number: it holds free text and hands each step to a handler, which decides
 * what the text becomes. It knows no range and checks no input.
 */
#include "dialogs/base/SpinEdit.h"

#include <QLineEdit>

CSpinEdit::CSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    // textChanged fires for typing and for SetText alike, so listeners also hear changes made by
    // code.
    connect(lineEdit(), &QLineEdit::textChanged, this, &CSpinEdit::textChanged);
}

void CSpinEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

void CSpinEdit::SetMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

void CSpinEdit::SelectAllText()
{
    lineEdit()->selectAll();
}

void CSpinEdit::stepBy(int steps)
{
    if (!m_stepHandler)
        return;
    // The handler gets single steps only: Page Down, which sends -10, calls it ten times with -1.
    const int one = steps < 0 ? -1 : 1;
    for (int count = 0; count < std::abs(steps); ++count)
        m_stepHandler(one);
}

QValidator::State CSpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void CSpinEdit::fixup(QString&) const
{
}

QAbstractSpinBox::StepEnabled CSpinEdit::stepEnabled() const
{
    // With no range to run into, both arrows stay active unless the field is disabled or
    // read-only.
    return isReadOnly() || !isEnabled() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QSize CSpinEdit::sizeHint() const
{
    const QSize base = QAbstractSpinBox::sizeHint();
    constexpr int kButtonsAndFrame = 36;
    // Leaves room for six digits beside the arrows.
    const int wanted = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + kButtonsAndFrame;
    return QSize(qMax(base.width(), wanted), base.height());
}
