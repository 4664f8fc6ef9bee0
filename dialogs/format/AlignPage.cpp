/*
 * Lays out the alignment page: two columns of four radio buttons each and a check box below them.
 * The page only creates the widgets, under ids taken from CAlignPageForm, and passes the form to
 * its base class.
 */
#include "dialogs/format/AlignPage.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/AlignPageForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Button k gets ids[k] and texts[k], so both must be in the same order. The array reference makes
// the compiler insist on four ids, but texts is not checked and needs at least four entries.
QGroupBox* RadioGroup(const QString& title, const int (&ids)[4], const QStringList& texts)
{
    auto* group = Ctl::Group(0, title);
    auto* layout = new QVBoxLayout(group);
    for (int position = 0; position < 4; ++position)
        layout->addWidget(Ctl::Radio(ids[position], texts[position]));
    return group;
}

} // namespace

CAlignPage::CAlignPage(CAlignPageForm& form, IMessageSeam& messages, QWidget* parent)
    : CPropertyPage(form, messages, parent)
{
    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup(QStringLiteral("水平对齐"), CAlignPageForm::kHorizontalIds,
                                 {QStringLiteral("自动"), QStringLiteral("居左"), QStringLiteral("居中"),
                                  QStringLiteral("居右")}));
    groups->addWidget(RadioGroup(QStringLiteral("垂直对齐"), CAlignPageForm::kVerticalIds,
                                 {QStringLiteral("自动"), QStringLiteral("居上"), QStringLiteral("居中"),
                                  QStringLiteral("居下")}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(Ctl::Check(CAlignPageForm::kWrapId, QStringLiteral("文字在单元内折行显示")));
    layout->addStretch(1);
}
