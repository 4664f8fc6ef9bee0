#pragma once
// Watches every message box the program shows. It gives each the captions and button texts of the
// interface language (the string table): a box captioned with the program's title exactly takes 57344, one
// captioned "打开" exactly takes 61440; OK, Cancel, Abort, Ignore, No, Retry and Yes take 63138..63146.
//
// In an unattended run nobody answers: each box's text goes to standard error and the error log, and the box
// takes its default answer at once (Cancel when it has one, else No, else OK; the exit question 62557 takes
// Yes, since the run asked to end). Any other dialog is cancelled the same way.
#include <QObject>
#include <QString>

class QMessageBox;

class CMessageBoxFilter : public QObject
{
public:
    CMessageBoxFilter(const QString& programTitle, bool unattended);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsUnattended() const { return m_bUnattended; }

    // The button an unattended run presses.
    static int DefaultAnswer(const QMessageBox& box);

private:
    void Relabel(QMessageBox& box) const;
    void AnswerUnattended(QMessageBox& box) const;

    QString m_programTitle;
    bool m_bUnattended;
};
