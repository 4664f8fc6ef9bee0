#pragma once
// The edit toolbar: the cell-name box (disabled, centred, 118 pixels) and the input box in which the current
// cell's text is typed. It cannot move or float and keeps its own row at the top. It holds the pending-edit
// value of the frame: -1 while nothing is pending, 0 or another value while the input box is being edited.
#include "app/FlatToolBar.h"

#include <QLineEdit>

// The input box: at most 254 characters; with the numeric filter on it takes only what may start or continue
// a number.
class CEditBarEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 254;
    static constexpr int kControlId = 61447;

    explicit CEditBarEdit(QWidget* parent = nullptr);

    void SetNumericFilter(bool on) { m_bNumeric = on; }
    bool IsNumericFilter() const { return m_bNumeric; }
    // Whether the filter lets `text` through.
    static bool IsNumericInput(const QString& text);

Q_SIGNALS:
    void accepted();
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bNumeric = false;
};

class CEditToolBar : public CFlatToolBar
{
    Q_OBJECT

public:
    static constexpr int kId = 59397;
    static constexpr int kNameBoxId = 61446;
    static constexpr int kNameBoxWidth = 118;

    explicit CEditToolBar(QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return m_pNameBox; }
    CEditBarEdit* InputBox() const { return m_pInput; }
    // The toolbar item of the input box: the frame puts its Cancel and Enter buttons before it.
    QAction* InputAction() const { return m_pInputAction; }

    int PendingEdit() const { return m_nPendingEdit; }
    void SetPendingEdit(int value) { m_nPendingEdit = value; }

private:
    QLineEdit* m_pNameBox;
    CEditBarEdit* m_pInput;
    QAction* m_pInputAction = nullptr;
    int m_nPendingEdit = -1;
};
