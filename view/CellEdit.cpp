/*
 * Runs one edit of a cell. ShowAt places the empty-handed editor and SetOpenedText, if used, must
 * follow it, because ShowAt resets the length limit and the pending flag. From then on each text
 * change is mirrored into the frame's edit bar, and a key release or the loss of focus ends the
 * edit. The frame's entry mode links the two: -1 means there is nothing to commit.
 */
#include "view/CellEdit.h"

#include "document/IMainFrameHost.h"
#include "document/IReportView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {
// One function for all editors, made at its first use.
std::function<void()>& BeepFunction()
{
    static std::function<void()> beep = [] { QApplication::beep(); };
    return beep;
}
} // namespace

CCellEdit::CCellEdit(IReportView& view, QWidget* parent) : QLineEdit(parent), m_view(view)
{
    setFrame(false);
    // Typed input keeps the cell's limit; a longer text opened by double-click is not cut (setText would).
    setMaxLength(kMaxMirroredLength);
    hide();
    // Fires for setText() and clear() too, not just for typing. After SetOpenedText the first
    // change gives the frame its real entry mode back, once, which marks the edit as pending.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_pMainFrame)
            return;
        m_pMainFrame->SetEditBarText(text.left(kMaxMirroredLength));
        if (m_bPendingOnChange) {
            m_bPendingOnChange = false;
            m_pMainFrame->SetEditBarEntryMode(m_nEntryMode, m_nDecimals);
        }
    });
}

void CCellEdit::SetBeep(std::function<void()> beep)
{
    BeepFunction() = std::move(beep);
}

void CCellEdit::Beep()
{
    // An empty function silences the beep.
    if (BeepFunction())
        BeepFunction()();
}

void CCellEdit::ShowAt(const QRect& rect, int entryMode, QFont font, int decimals)
{
    // pixelSize() is -1 for a font sized in points, so that case takes the rectangle's height as
    // well. The lower bound of 1 is needed because Qt rejects a pixel size of 0.
    if (font.pixelSize() > rect.height() || font.pixelSize() <= 0)
        font.setPixelSize(qMax(1, rect.height()));
    m_nEntryMode = entryMode;
    m_nDecimals = decimals;
    m_bPendingOnChange = false;
    // Takes back a limit that an earlier long text raised.
    setMaxLength(kMaxMirroredLength);
    if (m_pMainFrame)
        m_pMainFrame->SetEditBarEntryMode(entryMode, decimals);
    setFont(font);
    setGeometry(rect);
    show();
    setFocus(Qt::OtherFocusReason);
    repaint();
}

void CCellEdit::SetOpenedText(const QString& text)
{
    // The limit must grow before setText(), which would cut the text: 300 characters need a limit
    // of 300.
    setMaxLength(qMax(int(text.size()), kMaxMirroredLength));
    setText(text);
    if (m_pMainFrame)
        m_pMainFrame->SetEditBarEntryMode(-1, m_nDecimals);
    // Set last, because setText() above fires textChanged; set earlier, the opening itself would
    // count as an edit.
    m_bPendingOnChange = true;
}

CCellEdit::Filter CCellEdit::FilterNumeric(const QString& text, int cursor, bool hasSelection, QChar c, int decimals)
{
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(27))
        return Filter::Swallow;
    if (c == QChar(8))
        return Filter::Insert;
    if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('.'))
        return Filter::Beep;
    // isDigit() also accepts digits of other scripts, such as full-width ones; they are refused
    // here.
    if (c.unicode() > 127)
        return Filter::Beep;
    // Limits the decimals when typing behind the point. With 4 decimals, "1.234" gives 5 - 1 = 4
    // and takes one more digit; "1.2345" gives 5 and beeps. A selection skips the test, since the
    // typed character replaces it.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (!hasSelection && point >= 0 && cursor > point && text.size() - point > decimals)
        return Filter::Beep;
    return Filter::Insert;
}

void CCellEdit::TypeText(const QString& text)
{
    // Each character is judged against the text and cursor the previous one left. A refused one
    // does not stop the rest: "1a2" beeps once and leaves "12".
    for (const QChar c : text) {
        if (m_nEntryMode == NumericEntry) {
            const Filter filter = FilterNumeric(this->text(), cursorPosition(), hasSelectedText(), c, m_nDecimals);
            if (filter == Filter::Beep) {
                Beep();
                continue;
            }
            if (filter == Filter::Swallow)
                continue;
        }
        insert(QString(c));
    }
}

bool CCellEdit::IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool CCellEdit::IsHandedBackKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || IsNavigationKey(key);
}

void CCellEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter, Esc and the navigation keys act on release; without the caret mode the press is swallowed so
    // that it does not reach the view as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
        (IsNavigationKey(key) && !m_bCaretMode)) {
        event->accept();
        return;
    }
    // Ctrl combinations and unprintable keys such as Backspace go on to QLineEdit, which edits the
    // text itself.
    const QString typed = event->text();
    if (m_nEntryMode == NumericEntry && !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & Qt::ControlModifier)) {
        TypeText(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CCellEdit::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key also sends repeated releases; skipping them makes it act once.
    if (event->isAutoRepeat() || !IsHandedBackKey(key) || !m_pMainFrame) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_pMainFrame->AcceptInput();
    } else if (key == Qt::Key_Escape) {
        m_pMainFrame->CancelInput();
    } else if (!m_bCaretMode) {
        // Committed before the view gets the key, so the text is stored before the key can move
        // the current cell.
        if (m_pMainFrame->EditBarEntryMode() != -1)
            m_pMainFrame->CommitEditBarText();
        m_view.RefreshCellAndHandleKey(key);
    }
    event->accept();
}

void CCellEdit::mousePressEvent(QMouseEvent* event)
{
    // After a click the navigation keys move the caret inside the text instead of leaving the
    // cell, until SetCaretMode(false).
    m_bCaretMode = true;
    QLineEdit::mousePressEvent(event);
}

void CCellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the input method's candidates, a menu) takes the focus for a moment: no focus loss.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    hide();
    if (m_pMainFrame && m_pMainFrame->EditBarHasFocus())
        return;
    if (m_pMainFrame && m_pMainFrame->EditBarEntryMode() != -1)
        m_pMainFrame->CommitEditBarText();
    // Comes after the commit, because clearing the editor also empties the mirrored edit bar.
    clear();
}
