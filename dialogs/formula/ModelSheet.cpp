/*
 * Lays out the two pages of the custom-template wizard and connects them to one shared
 * CModelWizardState. The page functions only create controls with the ids of the two forms, which
 * handle what happens in them. Changes reported by the state switch the apply button on or off,
 * and Apply writes the part that belongs to the current page. The state belongs to the caller, so
 * the sheet must take its callback out again when it goes.
 */
#include "dialogs/formula/ModelSheet.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPictureId = 1175;
constexpr int kWriteFailedId = 62962; // "生成文件错！"

// The picture along the left edge of a page.
QLabel* SidePicture(int width, int height)
{
    // A new pixmap has undefined content, so the gradient has to fill the whole rectangle before
    // anything is drawn on it.
    QPixmap picture(width, height);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(0, 64, 128));
    gradient.setColorAt(1, QColor(96, 160, 208));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 160));
    // Boxes 14 pixels high start every 22 pixels from y = 24. At height 161 the limit is 145,
    // which gives six boxes, at 24, 46, 68, 90, 112 and 134.
    for (int y = 24; y < height - 16; y += 22)
        painter.drawRect(14, y, width - 28, 14);
    // Painting must end before the label takes the pixmap, which should not be copied with a
    // painter still active on it.
    painter.end();
    QLabel* label = Ctl::Label(QString(), kPictureId);
    label->setPixmap(picture);
    label->setFixedSize(width, height);
    return label;
}

QWidget* IndustryPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(SidePicture(101, 161), 0, 0, 5, 1, Qt::AlignTop);
    grid->addWidget(Ctl::Label(QStringLiteral("行业名称:")), 0, 1);
    QListWidget* list = Ctl::List(CModelDlgForm::kListId);
    list->setMinimumSize(200, 160);
    grid->addWidget(list, 1, 1, 4, 1);
    grid->addWidget(Ctl::Button(CModelDlgForm::kAddId, QStringLiteral("增加")), 1, 2);
    grid->addWidget(Ctl::Button(CModelDlgForm::kDeleteId, QStringLiteral("删除")), 2, 2);
    grid->addWidget(Ctl::Button(CModelDlgForm::kModifyId, QStringLiteral("修改")), 3, 2);
    // The empty fourth row beside the list takes the spare height, so the three buttons stay
    // together near the top.
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TemplatePage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(SidePicture(103, 159), 0, 0, 6, 1, Qt::AlignTop);
    grid->addWidget(Ctl::Label(QStringLiteral("行业名称:")), 0, 1);
    grid->addWidget(Ctl::Label(QString(), CModel2DlgForm::kIndustryId), 0, 2);
    grid->addWidget(Ctl::Label(QStringLiteral("模板名称:")), 1, 1, 1, 2);
    QListWidget* list = Ctl::List(CModel2DlgForm::kListId);
    list->setMinimumSize(200, 120);
    // The list covers rows 2 to 4, one for each button at its right, and leaves row 5 to the path.
    grid->addWidget(list, 2, 1, 3, 2);
    grid->addWidget(Ctl::Button(CModel2DlgForm::kAddId, QStringLiteral("增加")), 2, 3);
    grid->addWidget(Ctl::Button(CModel2DlgForm::kDeleteId, QStringLiteral("删除")), 3, 3);
    grid->addWidget(Ctl::Button(CModel2DlgForm::kModifyId, QStringLiteral("修改")), 4, 3);
    grid->addWidget(Ctl::Label(QStringLiteral("路径:")), 5, 1);
    QLabel* path = Ctl::Label(QString(), CModel2DlgForm::kPathId);
    path->setMinimumWidth(200);
    grid->addWidget(path, 5, 2, 1, 2);
    return page;
}

} // namespace

CModelSheet::CModelSheet(CModelWizardState& state, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent)
    : CWizardSheet(messages, parent), m_state(state), m_messages(messages), m_industries(state),
      m_templates(state, files)
{
    AddPage(m_industries, IndustryPage(), QStringLiteral("自定义模板"));
    AddPage(m_templates, TemplatePage(), QStringLiteral("自定义模板"));
    ShowApplyButton([this] { Apply(); });
    // The callback is set before the flag is cleared below, so that a change reported by that call
    // already reaches the button.
    m_state.modifiedChanged = [this](bool modified) { SetApplyEnabled(modified); };
    m_state.MarkModified(false);
}

CModelSheet::~CModelSheet()
{
    // The callback captures this sheet, and the state can live longer; left in place, it would
    // call into a destroyed object.
    m_state.modifiedChanged = nullptr;
}

void CModelSheet::Apply()
{
    // What is saved depends on the page in front: page 1 saves the file, any other page the
    // sections.
    const bool saved = Flow().CurrentPage() == 1 ? m_state.SaveFile() : m_state.SaveSections();
    if (!saved)
        m_messages.Tell(LoadResString(kWriteFailedId));
    m_state.MarkModified(false);
}
