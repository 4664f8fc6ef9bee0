#include "app/CommandEdit.h"

#include "document/CommandIds.h"
#include "model/GlobalServices.h"
#include "view/CellFont.h"

#include <QKeyEvent>
#include <QTextBlock>

CCommandEdit::CCommandEdit(Runner run, Help help, QWidget* parent)
    : QPlainTextEdit(parent), m_run(std::move(run)), m_help(std::move(help))
{
    setObjectName(QStringLiteral("ctl400"));
    // The program's own face stands in for "Tahoma".
    CellFonts::InstallFaceSubstitutions();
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
    m_strRunOutput.clear();
    if (!line.trimmed().isEmpty()) {
        m_history.Add(line);
        m_bRunning = true;
        // Page recalculations asked for while the line runs are done once at its end.
        GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, true);
        if (m_run)
            m_run(line);
        m_bRunning = false;
    }
    setPlainText(composed + m_strRunOutput);
    m_strRunOutput.clear();
    moveCursor(QTextCursor::End);
    setFocus();
}

void CCommandEdit::AppendOutput(const QString& text)
{
    // The listing's CR LF line ends become the edit's own.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_bRunning) {
        m_strRunOutput += lines;
        return;
    }
    moveCursor(QTextCursor::End);
    insertPlainText(lines);
}

bool CCommandEdit::RunEditCommand(int id)
{
    switch (id) {
    case CommandId::EditCopy:
        copy();
        return true;
    case CommandId::EditCut:
        cut();
        return true;
    case CommandId::EditPaste:
        paste();
        return true;
    default:
        return false;
    }
}
