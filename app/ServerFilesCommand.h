#pragma once
// The main frame's server files: command 33358 shows the server files dialog, and every saved report gets the
// server copy its setting asks for. Both go through the program's ERP login and the ICMP host check.
#include <QString>

#include <functional>

class QWidget;

// 33358: the dialog over the program's login; `openReport` opens a downloaded report.
void ShowServerFiles(QWidget* parent, const std::function<void(const QString& path)>& openReport);

// The document's hook after a report was saved: the server copy of FileSync/SaveFileToServer.
void CopySavedReportToServer(const QString& reportPath);
