#pragma once
// The button row of the wizards' step dialogs: "确认" (or "完成"), "上一步" and "取消", right-aligned.
#include <QString>

class QBoxLayout;

QBoxLayout* StepButtonRow(const QString& okText = QStringLiteral("确认"));
