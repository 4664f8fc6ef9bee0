/*
 * Builds the controls for composing a condition, and the page frame with hints that such controls
 * are put in. No signal is connected here: the form that supplied the ids handles the lists and
 * buttons.
 */
#include "dialogs/formula/PageConditionBuilder.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The ids come from the caller, so several condition steps can use this same layout with different
// ids.
CPageConditionBuilder::CPageConditionBuilder(const CConditionStepForm::Ids& ids, const QString& groupTitle,
                                             const QString& editLabel, QWidget* parent)
    : QWidget(parent)
{
    QGroupBox* group = Ctl::Group(0, groupTitle);
    auto* grid = new QGridLayout(group);
    QComboBox* field = Ctl::Combo(ids.field, true);
    QComboBox* relation = Ctl::Combo(ids.relation, true);
    QComboBox* value = Ctl::Combo(ids.value, true);
    field->setMinimumWidth(110);
    relation->setMinimumWidth(60);
    value->setMinimumWidth(120);
    grid->addWidget(field, 0, 0);
    grid->addWidget(relation, 0, 1);
    grid->addWidget(value, 0, 2);
    grid->addWidget(Ctl::Button(ids.andButton, QStringLiteral("并且")), 1, 0);
    grid->addWidget(Ctl::Button(ids.orButton, QStringLiteral("或者")), 1, 1);
    grid->addWidget(Ctl::Button(ids.addButton, QStringLiteral("加入")), 1, 2);

    auto* layout = new QVBoxLayout(this);
    // The widget is placed inside a page with margins of its own, so its own would only add to
    // them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addWidget(Ctl::Label(editLabel));
    layout->addWidget(Ctl::Edit(ids.condition));
}

// The page is returned without a parent and the caller must take it over; body becomes its child
// through the layout.
QWidget* WizardPage(const QStringList& hints, QWidget* body)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Ctl::Label(QStringLiteral("提示：")));
    for (const QString& hint : hints) {
        QLabel* text = Ctl::Label(hint);
        text->setWordWrap(true);
        // A wrapped label can shrink to a narrow column, so a minimum width keeps the lines
        // readable.
        text->setMinimumWidth(380);
        layout->addWidget(text);
    }
    layout->addWidget(body);
    layout->addStretch(1);
    return page;
}
