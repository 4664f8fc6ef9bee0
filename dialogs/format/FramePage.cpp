#include "dialogs/format/FramePage.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/LineStyleList.h"
#include "dialogs/format/FramePreview.h"
#include "dialogs/forms/FramePageForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* EdgeButton(int id, const QString& text)
{
    QPushButton* button = Ctl::Button(id, text);
    button->setAutoDefault(false);
    return button;
}

QVBoxLayout* ButtonColumn(std::initializer_list<std::pair<int, const char16_t*>> buttons)
{
    auto* column = new QVBoxLayout;
    for (const auto& [id, text] : buttons)
        column->addWidget(EdgeButton(id, QString::fromUtf16(text)));
    column->addStretch(1);
    return column;
}

} // namespace

CFramePage::CFramePage(CFramePageForm& form, IMessageSeam& messages, QWidget* parent)
    : CPropertyPage(form, messages, parent)
{
    using Form = CFramePageForm;
    QGroupBox* presets = Ctl::Group(0, QStringLiteral("预置"));
    auto* presetRow = new QHBoxLayout(presets);
    presetRow->addWidget(EdgeButton(Form::kOutlineId, QStringLiteral("外边框")));
    presetRow->addWidget(EdgeButton(Form::kInnerId, QStringLiteral("内框线")));
    presetRow->addWidget(EdgeButton(Form::kNoneId, QStringLiteral("无框线")));

    QGroupBox* lines = Ctl::Group(0, QStringLiteral("边框"));
    auto* grid = new QGridLayout(lines);
    auto* top = new QHBoxLayout;
    top->addWidget(EdgeButton(2045, QStringLiteral("下斜")));
    top->addStretch(1);
    top->addWidget(EdgeButton(2036, QStringLiteral("上边")));
    top->addStretch(1);
    top->addWidget(EdgeButton(2044, QStringLiteral("上斜")));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(EdgeButton(2046, QStringLiteral("上斜")));
    bottom->addStretch(1);
    bottom->addWidget(EdgeButton(2035, QStringLiteral("下边")));
    bottom->addStretch(1);
    bottom->addWidget(EdgeButton(2047, QStringLiteral("下斜")));
    auto* preview = Ctl::Named(new CFramePreview, Form::kPreviewId);
    preview->SetProvider([&form] { return form.Lines(); });
    grid->addLayout(top, 0, 1);
    grid->addLayout(ButtonColumn({{2039, u"左边"}, {2040, u"水平"}, {2042, u"垂直"}}), 1, 0);
    grid->addWidget(preview, 1, 1);
    grid->addLayout(ButtonColumn({{2037, u"右边"}, {2041, u"水平"}, {2043, u"垂直"}}), 1, 2);
    grid->addLayout(bottom, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    QGroupBox* styles = Ctl::Group(0, QStringLiteral("线型"));
    auto* styleLayout = new QVBoxLayout(styles);
    auto* list = Ctl::Named(new CLineStyleList, Form::kListId);
    list->setFixedSize(150, list->sizeHint().height());
    styleLayout->addWidget(list);
    styleLayout->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(presets);
    left->addWidget(lines, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(styles);
}
