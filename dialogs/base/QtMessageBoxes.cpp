/*
 * Shows a dialog message as a modal box and returns only once the user has answered. A yes/no
 * message becomes a question with two buttons; any other kind becomes a warning with OK alone.
 */
#include "dialogs/base/QtMessageBoxes.h"

#include "model/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr int kProgramCaptionId = 57344;
constexpr int kOkTextId = 63138;
constexpr int kYesTextId = 63146;
constexpr int kNoTextId = 63143;
} // namespace

MessageAnswer CQtMessageBoxes::Show(const DialogMessage& message)
{
    QWidget* owner = QApplication::activeModalWidget();
    // m_owner turns null when its widget is destroyed; the box then simply has no parent.
    if (!owner)
        owner = m_owner;
    QMessageBox box(owner);
    box.setWindowTitle(message.caption.isEmpty() ? LoadResString(kProgramCaptionId) : message.caption);
    box.setText(message.text);
    // By default Qt guesses the format, and a text that looks like HTML would be shown as markup.
    box.setTextFormat(Qt::PlainText);
    if (message.buttons == MessageButtons::YesNo) {
        box.setIcon(QMessageBox::Question);
        QPushButton* yes = box.addButton(LoadResString(kYesTextId), QMessageBox::YesRole);
        QPushButton* no = box.addButton(LoadResString(kNoTextId), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Esc and the close button thus answer No, while Enter answers Yes.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setIcon(QMessageBox::Warning);
    QPushButton* ok = box.addButton(LoadResString(kOkTextId), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}
