#pragma once
// Puts the program's Qt dialogs behind the dialog seams: the global services' IAppDialogs and the report
// documents' IDocDialogs answer with the same CQtDialogs, whose boxes are real message boxes over `mainWindow`.
// The global services own it: call it once, at start-up (the documents keep a pointer to it).
class CQtDialogs;
class QWidget;

CQtDialogs& InstallQtDialogs(QWidget* mainWindow);
