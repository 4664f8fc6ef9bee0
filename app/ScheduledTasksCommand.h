#pragma once
// The scheduled-task command of the main frame: the task list over the user's crontab.
class QWidget;

void ShowScheduledTasks(QWidget* parent);
