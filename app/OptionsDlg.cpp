/*
 * Shows a COptionsModel as a tree and turns the controls back into a model on OK. Fill() creates
 * one editable item per font and one button group per option, and stores them in vectors that run
 * parallel to the model's. Edited() relies on that shared order to copy the values back. The
 * profile is written only after the edited copy passes its check, so cancelling leaves it
 * unchanged.
 */
#include "app/OptionsDlg.h"

#include "model/GlobalServices.h"
#include "model/UiHost.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

COptionsDlg::COptionsDlg(CConfigProfile& profile, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_model(COptionsModel::Load(profile)), m_pTree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("dlg550"));
    setWindowTitle(QStringLiteral("选项"));
    m_pTree->setObjectName(QStringLiteral("ctl1318"));
    m_pTree->setColumnCount(2);
    m_pTree->header()->hide();
    m_pTree->setColumnWidth(0, 220);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTree);
    layout->addWidget(buttons);
    resize(520, 460);
    // Comes last because Fill() needs both the loaded model and the tree.
    Fill();
}

void COptionsDlg::Fill()
{
    m_pTree->clear();
    auto* fonts = new QTreeWidgetItem(m_pTree, {QStringLiteral("字体")});
    for (const COptionsModel::Font& font : m_model.fonts) {
        auto* item = new QTreeWidgetItem(fonts, {QStringLiteral("字体%1").arg(font.number), font.name});
        // The flag applies to the whole row, but Edited() reads back column 1 alone, so the label
        // in column 0 has no effect on the model.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_fontItems.push_back(item);
    }
    for (const COptionsModel::Option& option : m_model.options) {
        auto* group = new QTreeWidgetItem(m_pTree, {option.note});
        // A separate group per option keeps the choices independent. The radio buttons all end up
        // under the tree's viewport, where Qt would otherwise treat them as one exclusive set.
        auto* choices = new QButtonGroup(this);
        for (int i = 0; i < option.choices.size(); ++i) {
            auto* item = new QTreeWidgetItem(group);
            auto* radio = new QRadioButton(option.choices.at(i));
            // With `selected` at -1 no button is checked, and checkedId() then gives -1 back.
            radio->setChecked(i == option.selected);
            // The button's id is its choice position, which is what `selected` holds.
            choices->addButton(radio, i);
            m_pTree->setItemWidget(item, 0, radio);
        }
        m_optionGroups.push_back(choices);
    }
    m_pTree->expandAll();
}

// An index outside the list gives null, as in OptionChoices.
QTreeWidgetItem* COptionsDlg::FontItem(int index) const
{
    return index >= 0 && index < int(m_fontItems.size()) ? m_fontItems[size_t(index)] : nullptr;
}

QButtonGroup* COptionsDlg::OptionChoices(int index) const
{
    return index >= 0 && index < int(m_optionGroups.size()) ? m_optionGroups[size_t(index)] : nullptr;
}

// Starts from a copy of m_model, so font numbers, sections, entries and notes carry over and only
// names and selections change.
COptionsModel COptionsDlg::Edited() const
{
    COptionsModel edited = m_model;
    for (size_t i = 0; i < edited.fonts.size(); ++i)
        edited.fonts[i].name = m_fontItems[i]->text(1);
    for (size_t i = 0; i < edited.options.size(); ++i)
        edited.options[i].selected = m_optionGroups[i]->checkedId();
    return edited;
}

void COptionsDlg::accept()
{
    const COptionsModel edited = Edited();
    // A refusal shows its message and leaves the dialog open with the user's edits still in the
    // controls.
    if (const std::optional<QString> refusal = edited.Check()) {
        GlobalServices().GetUiHost()->ShowMessage(*refusal);
        return;
    }
    edited.Write(m_profile);
    m_model = edited;
    QDialog::accept();
}
