/*
 * Handles Show events in an event filter: a message box gets its button texts and, under the
 * program's title, its caption from the string table. In an unattended run the text is also
 * reported and an answer is queued, so the event loop closes the box once it has been shown. Other
 * dialogs have their window title reported and are rejected through the same queue.
 */
#include "app/MessageBoxFilter.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QTextStream>

namespace {

constexpr int kProgramCaptionId = 57344;
constexpr int kOpenCaptionId = 61440;
constexpr int kExitQuestionId = 62557;

struct ButtonText
{
    QMessageBox::StandardButton button;
    int textId;
};

const ButtonText kButtonTexts[] = {
    {QMessageBox::Ok, 63138},     {QMessageBox::Cancel, 63139}, {QMessageBox::Abort, 63140},
    {QMessageBox::Ignore, 63142}, {QMessageBox::No, 63143},     {QMessageBox::Retry, 63144},
    {QMessageBox::Yes, 63146},
};

// Standard error gets the text whether or not there is a log writer to take it.
void Report(const QString& text)
{
    QTextStream(stderr) << text << Qt::endl;
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteErrorLog(text);
}

} // namespace

CMessageBoxFilter::CMessageBoxFilter(const QString& programTitle, bool unattended)
    : m_programTitle(programTitle)
    , m_bUnattended(unattended)
{
}

// The result is false on every path, so the widget still handles its own Show event. QMessageBox
// is tested before QDialog because it derives from it and would otherwise be rejected as a plain
// dialog.
bool CMessageBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        Relabel(*box);
        if (m_bUnattended)
            AnswerUnattended(*box);
    } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && m_bUnattended) {
        Report(dialog->windowTitle());
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
}

void CMessageBoxFilter::Relabel(QMessageBox& box) const
{
    if (box.windowTitle() == m_programTitle)
        box.setWindowTitle(LoadResString(kProgramCaptionId));
    else if (box.windowTitle() == LoadResString(kOpenCaptionId))
        box.setWindowTitle(LoadResString(kOpenCaptionId));
    for (const ButtonText& entry : kButtonTexts) {
        const QString text = LoadResString(entry.textId);
        // `button` is null for a standard button the box lacks; an empty string leaves Qt's text.
        if (QAbstractButton* button = box.button(entry.button); button && !text.isEmpty())
            button->setText(text);
    }
}

// A box with Yes and No is answered No, but Yes when its text is the exit question. NoButton comes
// back when the box has none of the buttons tried.
int CMessageBoxFilter::DefaultAnswer(const QMessageBox& box)
{
    if (box.text() == LoadResString(kExitQuestionId)) {
        for (QMessageBox::StandardButton yes : {QMessageBox::Yes, QMessageBox::Ok})
            if (box.button(yes))
                return yes;
    }
    for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (box.button(answer))
            return answer;
    return QMessageBox::NoButton;
}

void CMessageBoxFilter::AnswerUnattended(QMessageBox& box) const
{
    Report(box.text());
    const int answer = DefaultAnswer(box);
    // The pointer turns null if the box is destroyed before the queued call runs.
    QPointer<QMessageBox> shown(&box);
    QMetaObject::invokeMethod(
        &box,
        [shown, answer] {
            if (!shown)
                return;
            // Clicking makes the box report that button as pressed; `done` closes a box that has
            // no such button.
            if (QAbstractButton* button = shown->button(QMessageBox::StandardButton(answer)))
                button->click();
            else
                shown->done(answer);
        },
        Qt::QueuedConnection);
}
