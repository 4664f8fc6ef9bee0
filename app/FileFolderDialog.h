#pragma once
// The multiple-selection open dialog of the HTML conversion: Qt's own file dialog with a taller file list, no
// read-only choice, and every chosen file's full path in selection order (however many are chosen).
#include <QFileDialog>

class CFileFolderDialog : public QFileDialog
{
    Q_OBJECT

public:
    static constexpr int kExtraHeight = 150;

    // `filter` in the program's form ("(*.rep)|*.rep||").
    CFileFolderDialog(const QString& filter, QWidget* parent = nullptr);

    // The chosen files' full paths, in selection order.
    QStringList PathNames() const { return selectedFiles(); }
};
