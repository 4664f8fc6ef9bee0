/*
 * Lays out one check box per keyword slot and hands them to the form through StartForm. Check box
 * ids and captions are both looked up by slot number, so the two arrays have to keep the same
 * order.
 */
#include "dialogs/format/CancelKeywordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

CCancelKeywordDlg::CCancelKeywordDlg(CancelKeywordFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("取消关键字"));
    QGroupBox* keywords = Ctl::Group(0, QStringLiteral("取消的关键字"));
    auto* grid = new QGridLayout(keywords);
    // The array takes its size from KeywordSlot::Count: a new slot without a text here would get
    // an empty caption.
    const QString texts[KeywordSlot::Count] = {QStringLiteral("单位名称"), QStringLiteral("单位编号"),
                                          QStringLiteral("年"),       QStringLiteral("季"),
                                          QStringLiteral("月"),       QStringLiteral("日"),
                                          QStringLiteral("自定义"),   QStringLiteral("日期")};
    // Fills column by column, four to a column: slot 5 goes to row 1, column 1.
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        grid->addWidget(Ctl::Check(CCancelKeywordForm::kCheckIds[slot], texts[slot]), slot % 4, slot / 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keywords);
    layout->addLayout(OkCancelRow());
    StartForm();
}
