/*
 * Sets up Qt's file dialog for opening several existing files, with Chinese labels and extra
 * height.
 */
#include "app/FileFolderDialog.h"

#include "app/MyFileDlg.h"

CFileFolderDialog::CFileFolderDialog(const QString& filter, QWidget* parent) : QFileDialog(parent)
{
    // Comes first because the choice between native and Qt dialog must be made before other
    // properties are set.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ReadOnly, false);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilters(CMyFileDlg::QtFilters(filter));
    setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围"));
    setLabelText(QFileDialog::FileName, QStringLiteral("文件名"));
    setLabelText(QFileDialog::FileType, QStringLiteral("文件类型"));
    setLabelText(QFileDialog::Accept, QStringLiteral("打开"));
    setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    // Adds to the preferred height, so a hint of 400 gives 550.
    resize(sizeHint().width(), sizeHint().height() + kExtraHeight);
}
