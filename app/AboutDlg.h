#pragma once
// The about box: the program's icon, the maker, the legal warning, the systems it runs with, the version
// text and the system-information button.
#include <QDialog>

class QLineEdit;

class CAboutDlg : public QDialog
{
public:
    // The version text for the suite generation: 63113 for 0, 63114 for 1, otherwise empty.
    static QString VersionText(int suiteGeneration);

    explicit CAboutDlg(const QString& versionText, QWidget* parent = nullptr);

    // Button 1190: the system-information program of the settings, started without a shell.
    void OnSystemInfo();

private:
    QLineEdit* m_pVersion;
};
