#pragma once
// The program's own read-only text viewer: the links of the data-interface program open their files here
// and never run them. A file that cannot be read shows "打不开文件<path>,请查看此文件是否存在" instead.
#include <QDialog>

class IMessageSeam;

class CTextViewerDlg : public QDialog
{
    Q_OBJECT

public:
    CTextViewerDlg(const QString& path, const QString& text, QWidget* parent = nullptr);

    // Shows the file at `path` in a modal viewer, or the message when it cannot be read.
    static void Open(const QString& path, IMessageSeam& messages, QWidget* parent = nullptr);
};
