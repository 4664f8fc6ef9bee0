#include "services/FormulaServerPlugin.h"

#include "services/FormulaServerPluginAbi.h"

struct CFormulaServerPlugin::EntryPoints
{
    ZaqSrvDescriptFn describe = nullptr;
    ZaqSrvCountFn count = nullptr;
    ZaqSrvItemTextFn itemForm = nullptr;
    ZaqSrvItemTextFn itemDescription = nullptr;
    ZaqSrvItemTextFn itemReference = nullptr;
    ZaqSrvInitializeFn initialize = nullptr;
    ZaqSrvCheckFn check = nullptr;
    ZaqSrvCallFn call = nullptr;
    ZaqSrvEndFn end = nullptr;
};

namespace {

void WriteToString(void* context, const char16_t* text, int32_t length)
{
    if (text && length > 0)
        *static_cast<QString*>(context) = QString::fromUtf16(text, length);
    else
        static_cast<QString*>(context)->clear();
}

ZaqSrvTextSink SinkInto(QString& text)
{
    return ZaqSrvTextSink{&text, &WriteToString};
}

ZaqSrvDate ToPluginDate(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return ZaqSrvDate{0, 0, 0, 0, 0, 0};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return ZaqSrvDate{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

const char16_t* Utf16Of(const QString& text)
{
    return QStringView(text).utf16();
}

int32_t LengthOf(const QString& text)
{
    return static_cast<int32_t>(text.size());
}

std::optional<QString> ItemText(ZaqSrvItemTextFn entry, qint32 item)
{
    QString text;
    ZaqSrvTextSink sink = SinkInto(text);
    if (!entry || entry(item, &sink) != 0)
        return std::nullopt;
    return text;
}

template <typename Function>
Function Resolve(QLibrary& library, const char* name)
{
    return reinterpret_cast<Function>(library.resolve(name));
}

} // namespace

std::unique_ptr<CFormulaServerPlugin> CFormulaServerPlugin::Load(const QString& libraryPath)
{
    auto library = std::make_unique<QLibrary>(libraryPath);
    if (!library->load())
        return nullptr;
    auto entries = std::make_unique<EntryPoints>();
    entries->describe = Resolve<ZaqSrvDescriptFn>(*library, "srvDescript");
    entries->count = Resolve<ZaqSrvCountFn>(*library, "srvCount");
    entries->itemForm = Resolve<ZaqSrvItemTextFn>(*library, "srvItemForm");
    entries->itemDescription = Resolve<ZaqSrvItemTextFn>(*library, "srvItemDesc");
    entries->itemReference = Resolve<ZaqSrvItemTextFn>(*library, "srvConference");
    entries->initialize = Resolve<ZaqSrvInitializeFn>(*library, "srvInitialize");
    entries->check = Resolve<ZaqSrvCheckFn>(*library, "srvCheck");
    entries->call = Resolve<ZaqSrvCallFn>(*library, "srvCall");
    entries->end = Resolve<ZaqSrvEndFn>(*library, "srvEnd");
    if (!entries->initialize || !entries->check || !entries->call || !entries->end) {
        library->unload();
        return nullptr;
    }
    return std::unique_ptr<CFormulaServerPlugin>(new CFormulaServerPlugin(std::move(library), std::move(entries)));
}

CFormulaServerPlugin::CFormulaServerPlugin(std::unique_ptr<QLibrary> library, std::unique_ptr<EntryPoints> entries)
    : m_library(std::move(library)), m_entries(std::move(entries))
{
}

CFormulaServerPlugin::~CFormulaServerPlugin()
{
    m_library->unload();
}

std::optional<QString> CFormulaServerPlugin::Describe()
{
    QString text;
    ZaqSrvTextSink sink = SinkInto(text);
    if (!m_entries->describe || m_entries->describe(&sink) != 0)
        return std::nullopt;
    return text;
}

std::optional<qint32> CFormulaServerPlugin::FunctionCount()
{
    int32_t count = 0;
    if (!m_entries->count || m_entries->count(&count) != 0)
        return std::nullopt;
    return count;
}

std::optional<QString> CFormulaServerPlugin::ItemForm(qint32 item)
{
    return ItemText(m_entries->itemForm, item);
}

std::optional<QString> CFormulaServerPlugin::ItemDescription(qint32 item)
{
    return ItemText(m_entries->itemDescription, item);
}

std::optional<QString> CFormulaServerPlugin::ItemReference(qint32 item)
{
    return ItemText(m_entries->itemReference, item);
}

std::optional<bool> CFormulaServerPlugin::Initialize(const QString& accountId, const QDateTime& loginDate,
                                                     const QDateTime& currentTime)
{
    const ZaqSrvDate login = ToPluginDate(loginDate);
    const ZaqSrvDate now = ToPluginDate(currentTime);
    int32_t accepted = 0;
    if (m_entries->initialize(Utf16Of(accountId), LengthOf(accountId), &login, &now, &accepted) != 0)
        return std::nullopt;
    return accepted != 0;
}

std::optional<qint32> CFormulaServerPlugin::Check(const QString& argumentText)
{
    int32_t code = 0;
    if (m_entries->check(Utf16Of(argumentText), LengthOf(argumentText), &code) != 0)
        return std::nullopt;
    return code;
}

std::optional<QVariant> CFormulaServerPlugin::Call(const QString& argumentText, const QString& preset)
{
    QString text = preset;
    ZaqSrvResult result{kZaqSrvText, 0, SinkInto(text)};
    if (m_entries->call(Utf16Of(argumentText), LengthOf(argumentText), Utf16Of(preset), LengthOf(preset), &result) != 0)
        return std::nullopt;
    switch (result.kind) {
    case kZaqSrvText:
        return QVariant(text);
    case kZaqSrvNumber:
        return QVariant(result.number);
    default:
        return QVariant();
    }
}

void CFormulaServerPlugin::End()
{
    m_entries->end();
}
