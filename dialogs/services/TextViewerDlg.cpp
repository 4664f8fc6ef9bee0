/*
 * Shows the text of a file in a modal read-only window, with Open reading the file first and
 * telling the user through the message seam when there is nothing to show.
 */
#include "dialogs/services/TextViewerDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"
#include "services/TextFileReader.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kCannotOpenText = 62364;  // "打不开文件"
// Begins with a comma because Open puts the path between the two texts.
constexpr int kSeeIfExistsText = 62365; // ",请查看此文件是否存在"
constexpr int kTextId = 1000;
} // namespace

CTextViewerDlg::CTextViewerDlg(const QString& path, const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QFileInfo(path).fileName());
    // The text is taken as plain text, so any markup in the file appears literally.
    auto* view = Ctl::Named(new QPlainTextEdit(text), kTextId);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setMinimumSize(560, 360);
    QPushButton* close = Ctl::Button(DialogResult::kCancel, QStringLiteral("关闭"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
}

void CTextViewerDlg::Open(const QString& path, IMessageSeam& messages, QWidget* parent)
{
    const std::optional<QString> text = TextFileReader::Read(path);
    // Only an absent value counts as failure; an empty string that was read still opens a viewer.
    if (!text) {
        messages.Tell(LoadResString(kCannotOpenText) + path + LoadResString(kSeeIfExistsText));
        return;
    }
    // The viewer can live on the stack because exec() blocks until it is closed.
    CTextViewerDlg viewer(path, *text, parent);
    viewer.exec();
}
