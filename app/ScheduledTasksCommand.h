#pragma once
#include <QString>

#include <functional>
// The scheduled-task command of the main frame: the task list over the user's crontab.
class QWidget;

void ShowScheduledTasks(QWidget* parent);

// How the task list's store writes the login hand-over of the tasks it adds or changes (the application object
// installs it while a login holds); none: tasks get no hand-over.
void SetTaskHandOverWriter(std::function<bool(const QString& path, QString* error)> writer);
