#pragma once
// The test formula server's own controls (its answer table and its journal), reached through a second handle
// on the same library.
#include "services/FormulaServerPluginAbi.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

inline const QString kTestServerFolder = QStringLiteral(ZAQ_BINARY_DIR "/tests/plugins/formula-servers");
inline const QString kTestServerName = QStringLiteral("TestFormulaServer");

class TestServerControl
{
public:
    TestServerControl() : m_library(kTestServerFolder + u"/lib"_qs + kTestServerName + u".so"_qs)
    {
        // The manager unloads its servers at release; this handle keeps the library and its table in place.
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (m_library.load()) {
            m_setTable = reinterpret_cast<SetTableFn>(m_library.resolve("testSrvSetTable"));
            m_journal = reinterpret_cast<JournalFn>(m_library.resolve("testSrvJournal"));
        }
    }
    bool IsLoaded() const { return m_setTable && m_journal; }
    void SetTable(const QStringList& lines)
    {
        const QString text = lines.join(u'\n');
        m_setTable(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
    }
    QStringList Journal()
    {
        QString text;
        ZaqSrvTextSink sink{&text, &AppendToString};
        m_journal(&sink);
        return text.split(u'\n', Qt::SkipEmptyParts);
    }

private:
    using SetTableFn = void (*)(const char16_t*, int32_t);
    using JournalFn = void (*)(ZaqSrvTextSink*);

    static void AppendToString(void* context, const char16_t* text, int32_t length)
    {
        *static_cast<QString*>(context) = QString::fromUtf16(text, length);
    }

    QLibrary m_library;
    SetTableFn m_setTable = nullptr;
    JournalFn m_journal = nullptr;
};
