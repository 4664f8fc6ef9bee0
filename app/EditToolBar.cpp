/*
 * Builds the toolbar row in which a cell's name is shown and its text typed. The input box turns
 * Enter and Escape into signals and, while its numeric filter is on, tests the text each typed
 * character would produce before the base class sees the key.
 */
#include "app/EditToolBar.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

QFont EditBarFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(11);
    return font;
}

} // namespace

CEditBarEdit::CEditBarEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("ctl%1").arg(kControlId));
    setMaxLength(kMaxLength);
}

bool CEditBarEdit::IsNumericInput(const QString& text)
{
    // Each part is optional because a number is checked while half typed: "", "-", "12." and "1e-"
    // pass, "1.2.3" does not.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]*([eE][-+]?[0-9]*)?$"));
    return number.match(text).hasMatch();
}

void CEditBarEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT accepted();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT cancelled();
        return;
    }
    if (m_bNumeric && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        QString next = text();
        // Without a selection selectionStart() is -1 and the character goes in at the cursor. With
        // "2." selected in "12.5", typing "e" tests "1e5".
        next.replace(selectionStart() < 0 ? cursorPosition() : selectionStart(), selectedText().size(),
                     event->text());
        if (!IsNumericInput(next))
            return;
    }
    QLineEdit::keyPressEvent(event);
}

CEditToolBar::CEditToolBar(QWidget* parent)
    : CFlatToolBar(kId, QStringLiteral("编辑工具条"), parent)
    , m_pNameBox(new QLineEdit(this))
    , m_pInput(new CEditBarEdit(this))
{
    setMovable(false);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
    const QFont font = EditBarFont();
    m_pNameBox->setObjectName(QStringLiteral("ctl%1").arg(kNameBoxId));
    m_pNameBox->setFont(font);
    m_pNameBox->setEnabled(false);
    m_pNameBox->setAlignment(Qt::AlignCenter);
    m_pNameBox->setFixedWidth(kNameBoxWidth);
    m_pInput->setFont(font);
    addWidget(m_pNameBox);
    addSeparator();
    m_pInputAction = addWidget(m_pInput);
}
