#pragma once
// The program's open and save dialog on Qt's own (non-native) file dialog. A mode relabels the OK button and
// hides or adds controls (table in MyFileDlg.cpp); a chosen name passes CFileNameCheck before the dialog closes;
// a change of file type puts the type's extension on the name. Filters come in the program's form
// ("报表文件(*.rep)|*.rep|所有文件(*.*)|*.*||").
#include "app/FileNameCheck.h"

#include <QFileDialog>

class QLabel;
class QLineEdit;

class CMyFileDlg : public QFileDialog
{
    Q_OBJECT

public:
    // The object names of the Qt dialog's controls that the modes relabel or hide.
    static const QStringList& ControlNames();

    CMyFileDlg(bool open, const QString& defaultExtension, const QString& fileName, const QString& filter,
               QWidget* parent = nullptr);

    void SetMode(int mode);
    int Mode() const { return m_nMode; }
    // Mode 8: the collecting condition (shown in its box, read back trimmed on OK).
    void SetCondition(const QString& condition) { m_strCondition = condition; }
    const QString& Condition() const { return m_strCondition; }
    // Mode 2: the folder shown and chosen.
    void SetFolder(const QString& folder) { m_strFolder = folder; }
    const QString& Folder() const { return m_strFolder; }
    // The checked name after OK, and where mode 5 moved the old file (see CFileNameCheck::Result).
    const CFileNameCheck::Result& Chosen() const { return m_chosen; }

    // Uses another checker (tests: a fake file system); the default checks the real files.
    void SetNameCheck(std::unique_ptr<CFileNameCheck> check);

    // Hides the named controls of `dialog`; false (and nothing hidden) when one is missing.
    static bool HideControls(QFileDialog& dialog, const QStringList& names);
    // The program's filter form in Qt's ("a(*.rep)|*.rep|b|*.*||" to "a(*.rep)", "b").
    static QStringList QtFilters(const QString& filter);

    QLineEdit* FileNameEdit() const;
    QLineEdit* ConditionEdit() const { return m_pConditionEdit; }
    QLineEdit* FolderEdit() const { return m_pFolderEdit; }

    void accept() override;

private:
    void ApplyMode();
    void AddConditionRow();
    void OnTypeChanged(const QString& typeText);

    int m_nMode = 0;
    QString m_strCondition;
    QString m_strFolder;
    CFileNameCheck::Result m_chosen;
    std::unique_ptr<IFileNameSystem> m_pFiles;
    std::unique_ptr<CFileNameCheck> m_pCheck;
    QLineEdit* m_pConditionEdit = nullptr;
    QLineEdit* m_pFolderEdit = nullptr;
};
