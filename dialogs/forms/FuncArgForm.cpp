#include "dialogs/forms/FuncArgForm.h"

#include <vector>

namespace {
FuncArgDialogConfig Text(int id, const char16_t* caption, const char16_t* function, const char16_t* description,
                       bool finish = false)
{
    const QString name = QString::fromUtf16(function);
    return {id,
            QString::fromUtf16(caption),
            name,
            1000,
            QStringLiteral("函数格式:%1(<字符串>)").arg(name),
            QStringLiteral("函数说明:") + QString::fromUtf16(description),
            finish};
}

FuncArgDialogConfig Math(int id, const char16_t* caption, const char16_t* function, const char16_t* description,
                       int editId = 1000)
{
    const QString name = QString::fromUtf16(function);
    return {id,
            QString::fromUtf16(caption),
            name,
            editId,
            QStringLiteral("函数格式:%1(<数值表达式>)").arg(name),
            QStringLiteral("函数说明:") + QString::fromUtf16(description),
            false};
}
} // namespace

const std::vector<FuncArgDialogConfig>& CFuncArgForm::Configs()
{
    static const std::vector<FuncArgDialogConfig> configs = [] {
        std::vector<FuncArgDialogConfig> all = {
            Text(331, u"字符串长度函数", u"LEN", u"求字符串的长度", true),
            Text(332, u"数值转换成字符函数", u"STR", u"把数值转换成字符串"),
            Text(333, u"去空格函数", u"TRIM", u"去掉字符串首尾的空格"),
            Text(334, u"字符串转换成大写函数", u"UPPER", u"把字符串中的字母转换成大写字母"),
            Text(335, u"字符串转换成数值函数", u"VAL", u"把字符串转换成数值"),
            Math(336, u"数学函数---SIN", u"SIN", u"求正弦值"),
            Math(337, u"数学函数——COS", u"COS", u"求余弦值"),
            Math(338, u"数学函数——TAN", u"TAN", u"求正切值"),
            Math(339, u"数学函数——CTAN", u"CTAN", u"求余切值"),
            Math(340, u"数学函数——ABS", u"ABS", u"求绝对值"),
            Math(341, u"数学函数——INT", u"INT", u"取整数部分"),
            Math(342, u"数学函数——SQR", u"SQR", u"求平方根"),
            Math(343, u"数学函数——LN", u"LN", u"求自然对数"),
            Math(344, u"数学函数——LOG", u"LOG", u"求常用对数", 1004),
            Math(345, u"数学函数——EXP", u"EXP", u"求以e为底的指数"),
            Text(401, u"转换为小写字母", u"LOWER", u"把字符串中的字母转换成小写字母"),
        };
        all[1].format = QStringLiteral("函数格式:STR(<数值表达式>)");
        all.push_back({543, QStringLiteral("单位名称函数"), QStringLiteral("DWMC"), 1000,
                       QStringLiteral("函数格式:DWMC(<账套号>)"),
                       QStringLiteral("函数说明:取账套的单位名称"), true});
        return all;
    }();
    return configs;
}

const FuncArgDialogConfig* CFuncArgForm::ConfigOf(int dialogId)
{
    for (const FuncArgDialogConfig& config : Configs()) {
        if (config.dialogId == dialogId)
            return &config;
    }
    return nullptr;
}

void CFuncArgForm::Init(IDialogControls& controls)
{
    controls.SetText(kFormatId, m_config.format);
    controls.SetText(kDescriptionId, m_config.description);
}

void CFuncArgForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(m_config.editId, m_argument);
}

std::optional<int> CFuncArgForm::Confirm(IDialogControls& controls)
{
    if (RefuseEmpty(controls, m_argument, m_config.editId))
        return std::nullopt;
    return DialogResult::kOk;
}
