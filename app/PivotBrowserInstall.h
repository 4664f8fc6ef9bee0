#pragma once
// The windows' browser of the command `browse`: the pivot view over the main window, with real boxes and the
// program's file dialog.
class QWidget;

void InstallPivotBrowser(QWidget* mainWindow);
