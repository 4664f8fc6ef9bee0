#pragma once
// The controls of a consolidation wizard's condition step: a group box of the field, relation and value
// lists with the buttons "并且", "或者" and "加入", and below it the labelled edit of the condition.
#include "dialogs/forms/ConditionStepForm.h"

#include <QWidget>

class CPageConditionBuilder : public QWidget
{
public:
    // `groupTitle`: "表页汇总条件" or "可变区汇总条件"; `editLabel`: the label of the condition edit.
    CPageConditionBuilder(const CConditionStepForm::Ids& ids, const QString& groupTitle, const QString& editLabel,
                          QWidget* parent = nullptr);
};

// A wizard page: "提示：" and its hint texts above `body`.
QWidget* WizardPage(const QStringList& hints, QWidget* body);
