#pragma once
// The one-line editor a report view lays over the current cell while the user types. It filters the
// characters of numeric entry, mirrors its text into the main frame's edit bar and hands Enter, Esc, the
// navigation keys and the loss of focus back to the frame, which stores the text through the view. It never
// writes to the document itself.
#include <QLineEdit>

#include <functional>

class IMainFrameHost;
class IReportView;

class CCellEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum EntryMode
    {
        NumericEntry = 0,
        FreeText = 1,
    };
    // What the numeric filter does with a character.
    enum class Filter
    {
        Insert,  // goes into the text
        Beep,    // refused with a beep
        Swallow, // Enter and Esc: no effect here (their release acts)
    };

    CCellEdit(IReportView& view, QWidget* parent);

    void SetMainFrame(IMainFrameHost* mainFrame) { m_pMainFrame = mainFrame; }

    // Opens the editor over `rect` with the cell's font (its pixel height cut to the rectangle's).
    void ShowAt(const QRect& rect, int entryMode, QFont font, int decimals);
    int EntryModeValue() const { return m_nEntryMode; }
    int Decimals() const { return m_nDecimals; }
    bool CaretMode() const { return m_bCaretMode; }
    void SetCaretMode(bool on) { m_bCaretMode = on; }

    // Puts a cell's content into the editor opened over it (a long text whole). No edit is pending until the
    // text changes, so committing it unchanged stores nothing.
    void SetOpenedText(const QString& text);

    // Feeds one typed text through the character filter, as typing into the editor does.
    void TypeText(const QString& text);

    // The numeric filter: `c` typed into `text` at `cursor`, with or without a selection in the editor.
    static Filter FilterNumeric(const QString& text, int cursor, bool hasSelection, QChar c, int decimals);

    // The beep of a refused character (QApplication::beep unless a test replaces it).
    static void SetBeep(std::function<void()> beep);

    static constexpr int kMaxMirroredLength = 255;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool IsHandedBackKey(int key);
    static bool IsNavigationKey(int key);
    void Beep();

    IReportView& m_view;
    IMainFrameHost* m_pMainFrame = nullptr;
    int m_nEntryMode = NumericEntry;
    int m_nDecimals = 4;
    bool m_bCaretMode = false;
    bool m_bPendingOnChange = false; // opened with content: the first change makes the edit pending
};
