#include "app/CommandEdit.h"

#include <QKeyEvent>
#include <QTextBlock>

CCommandEdit::CCommandEdit(Runner run, Help help, QWidget* parent)
    : QPlainTextEdit(parent), m_run(std::move(run)), m_help(std::move(help))
{
    setObjectName(QStringLiteral("ctl400"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(11);
    setFont(font);
}

QString CCommandEdit::KeywordAtCaret() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const int blockStart = block.position();
    if (!cursor.hasSelection())
        return CCommandLineHistory::KeywordAt(block.text(), cursor.position() - blockStart);
    return CCommandLineHistory::KeywordAt(block.text(), cursor.position() - blockStart,
                                          cursor.selectionStart() - blockStart, cursor.selectionEnd() - blockStart);
}

void CCommandEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunCaretLine();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        if (m_help)
            m_help(KeywordAtCaret());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CCommandEdit::RunCaretLine()
{
    const QTextBlock block = textCursor().block();
    const QString line = block.text();
    const QString composed = CCommandLineHistory::TextAfterRun(toPlainText(), block.blockNumber());
    if (!line.trimmed().isEmpty()) {
        m_history.Add(line);
        if (m_run)
            m_run(line);
    }
    setPlainText(composed);
    moveCursor(QTextCursor::End);
    setFocus();
}
