#include "dialogs/format/KeywordOffsetDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CKeywordOffsetDlg::CKeywordOffsetDlg(KeywordOffsetFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("定义关键字偏移"));
    const QString texts[KeywordSlot::Count] = {QStringLiteral("单位名称："), QStringLiteral("单位编号："),
                                          QStringLiteral("年："),       QStringLiteral("季："),
                                          QStringLiteral("月："),       QStringLiteral("日："),
                                          QStringLiteral("自定义："),   QStringLiteral("日期：")};
    auto* grid = new QGridLayout;
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        grid->addWidget(Ctl::Label(texts[slot]), slot % 4, 2 * (slot / 4));
        grid->addWidget(Ctl::Spin(CKeywordOffsetForm::kEditIds[slot]), slot % 4, 2 * (slot / 4) + 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("关键字偏移（-300～300）：")));
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
