#pragma once
// The window-free side of the page setup dialog (326 "页面设置"): the head and foot switches with their range
// texts (row numbers, or column letters when the lines are columns), the four margins in millimetres and the
// print scale with its spin. The dialog only shows the form and forwards the user's actions to it.
#include "model/PageSetupFields.h"

#include <QString>

class CPageSetupForm
{
public:
    // `lastRow` and `lastColumn`: the active view's last expanded row and column (0-based).
    CPageSetupForm(const PageSetupValues& values, int lastRow, int lastColumn);

    // What the controls show.
    bool HeadOn() const { return m_values.headOn != 0; }
    bool FootOn() const { return m_values.footOn != 0; }
    QString HeadFirstText() const { return m_headFirst; }
    QString HeadLastText() const { return m_headLast; }
    QString FootFirstText() const { return m_footFirst; }
    QString FootLastText() const { return m_footLast; }
    QString ScaleText() const { return m_scale; }
    int Orientation() const { return m_values.orientation; }
    int Margin(int side) const; // 0 left, 1 right, 2 top, 3 bottom

    // The user's actions.
    void ToggleHead() { m_values.headOn = !m_values.headOn; }
    void ToggleFoot() { m_values.footOn = !m_values.footOn; }
    void SetOrientation(int orientation) { m_values.orientation = orientation; }
    void SetHeadTexts(const QString& first, const QString& last);
    void SetFootTexts(const QString& first, const QString& last);
    void SetScaleText(const QString& text) { m_scale = text; }
    void SetMargin(int side, int millimetres);
    // The spin: a negative step adds 0.1 while the scale is below 3, a positive one takes 0.1 off while it is
    // above 0.4.
    void SpinScale(int step);

    // OK: the values, or an empty error text; with an error the dialog stays open and shows it.
    QString Accept(PageSetupValues& out) const;

    static constexpr int kMaxMargin = 100;
    static constexpr float kMinScale = 0.3f;
    static constexpr float kMaxScale = 3.0f;

private:
    QString RangeText(int index) const;
    QString AcceptColumns(PageSetupValues& out) const;
    QString AcceptRows(PageSetupValues& out) const;

    PageSetupValues m_values;
    int m_nLastRow;
    int m_nLastColumn;
    QString m_headFirst;
    QString m_headLast;
    QString m_footFirst;
    QString m_footLast;
    QString m_scale;
};
