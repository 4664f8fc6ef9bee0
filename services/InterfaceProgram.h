#pragma once
// The logic of the data-interface program's dialog: the interface file read (dates, the four paths, the
// information line, whether generation may start), the formula library chosen, and the generation of the
// result library one indicator per tick of a timer, with its progress, percentage and elapsed time. The
// dialog shows what this holds and forwards its buttons; `changed` tells it to show again.
#include "services/InterfaceFile.h"
#include "services/InterfaceRun.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class CInterfaceProgram : public QObject
{
    Q_OBJECT

public:
    struct Environment
    {
        IInterfaceCommandRunner* runner = nullptr;
        std::function<qint64()> clock;         // monotonic milliseconds
        std::function<QDate()> today;
        int tickMs = 500;                       // one indicator per tick; below 0 the caller ticks
        unsigned seed = 0;                      // of the variable names
        // The business date of the account functions (the interface file's end date); may be empty.
        std::function<void(const QDate&)> setBusinessDate;
        // The log path kept by the application; may be empty.
        std::function<void(const QString&)> keepLogPath;
    };

    explicit CInterfaceProgram(Environment environment, QObject* parent = nullptr);
    ~CInterfaceProgram() override;

    // The path "industry + 公式库.ini" of a choice of dialog 510 (empty for "<<空>>"), below the work directory.
    static QString FormulaLibraryPath(const QString& industry);
    // The 28 entries of dialog 510, "1 工业" ... "28 <<空>>".
    static QStringList FormulaLibraryChoices();
    // The choice of an entry: the text less its first two characters, trimmed.
    static QString ChoiceOfEntry(const QString& entry);

    // Reads the interface file; generation is enabled when it was read completely.
    void ReadInterfaceFile(const QString& path);
    // Stores the formula library of an industry (empty: nothing changes) and reads the interface file again.
    void ChooseFormulaLibrary(const QString& industry);
    // Starts generating; false after the message that refused it.
    [[nodiscard]] bool StartGeneration();
    void StopGeneration();
    // One tick: the next indicator, or the end of the run.
    void Tick();

    const InterfaceFileSettings& Settings() const { return m_settings; }
    QString InterfacePath() const { return m_strInterfacePath; }
    QString InformationLine() const { return m_strInformation; }
    bool CanGenerate() const { return m_bCanGenerate; }
    bool IsGenerating() const { return m_bGenerating; }
    bool IsProgressShown() const { return m_bProgressShown; }
    int ProgressMaximum() const { return m_run ? m_run->Count() : 0; }
    int ProgressPosition() const { return m_nProgress; }
    QString PercentText() const { return m_strPercent; }
    QString ElapsedText() const { return m_strElapsed; }

Q_SIGNALS:
    void changed();

private:
    void EndGeneration(bool finished);
    void HideProgress();
    void StartTimer(QTimer& timer);

    Environment m_env;
    QString m_strInterfacePath;
    InterfaceFileSettings m_settings;
    QString m_strInformation;
    bool m_bCanGenerate = false;
    bool m_bGenerating = false;
    bool m_bProgressShown = false;
    int m_nProgress = 0;
    QString m_strPercent;
    QString m_strElapsed;
    std::unique_ptr<CInterfaceRun> m_run;
    QTimer m_tick;
    QTimer m_hide;
};
