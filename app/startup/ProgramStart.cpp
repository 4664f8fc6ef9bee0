/*
 * Sorts the command line into one kind of start by its first remaining argument, after taking out
 * "--unattended" wherever it stands. Exact option names are tested first, then the forms of a
 * launch string, then any other leading dash; what is left is a file for the desktop start.
 * Standard input is read for its own option alone, so no other start waits on it.
 */
#include "app/startup/ProgramStart.h"

#include "app/startup/LaunchFields.h"
#include "app/startup/OwnPrivateFile.h"

const QString ProgramStart::kPasswordWarning =
    QStringLiteral("警告: 启动串中含有口令, 本机的其他用户可能看到它; 请改用 --launch-stdin 或 --launch-file");

namespace {

const QString kUnattended = QStringLiteral("--unattended");

// The launch string without the line end that standard input or a file adds.
QString LaunchText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // Only line ends at the very end go, however many: "x\r\n" becomes "x".
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

bool IsLaunchForm(const QString& argument)
{
    // "-L{" must match in case, the other two forms need not. "GDP" counts only together with a
    // bar, so a file called "gdp1" is still opened as a file.
    const QString upper = argument.toUpper();
    return argument.startsWith(QStringLiteral("-L{")) || upper.startsWith(QStringLiteral("|GL|")) ||
           (upper.contains(QStringLiteral("GDP")) && argument.contains(u'|'));
}

ProgramStart Launch(ProgramStart start, QString text)
{
    start.kind = ProgramStart::Kind::Launch;
    start.launchString = std::move(text);
    return start;
}

} // namespace

ProgramStart ProgramStart::Classify(const QStringList& given, const std::function<QByteArray()>& readStandardInput)
{
    ProgramStart start;
    for (const QString& argument : given) {
        if (argument == kUnattended)
            start.unattended = true;
        else
            start.arguments.append(argument);
    }
    const QString first = start.arguments.value(0);
    if (start.arguments.isEmpty())
        return start;
    if (first == QStringLiteral("--add-user") || first == QStringLiteral("--add-account-set")) {
        start.kind = Kind::StoreCommand;
        return start;
    }
    if (first == QStringLiteral("--register-desktop")) {
        // The size counts the option itself, so anything after it makes the arguments bad.
        start.kind = start.arguments.size() == 1 ? Kind::RegisterDesktop : Kind::BadArguments;
        return start;
    }
    if (first == QStringLiteral("--launch-stdin"))
        return Launch(start, LaunchText(readStandardInput()));
    if (first == QStringLiteral("--launch-file")) {
        const QString path = start.arguments.value(1);
        const std::optional<QByteArray> contents = OwnPrivateFile::Read(path);
        if (path.isEmpty() || !contents) {
            start.kind = Kind::BadArguments;
            start.error = QStringLiteral("启动串文件%1不存在, 或不是只有本用户能读的文件").arg(path);
            return start;
        }
        return Launch(start, LaunchText(*contents));
    }
    if (IsLaunchForm(first)) {
        // Only this branch warns: text from standard input or a private file does not show in the
        // process list, an argument does.
        if (!CLaunchFields::Parse(first).At(CLaunchFields::Password).isEmpty())
            start.warning = kPasswordWarning;
        return Launch(start, first);
    }
    // This has to follow the launch forms, since "-L{" starts with a dash too and would otherwise
    // go to the headless road.
    if (first.startsWith(u'-')) {
        start.kind = Kind::Headless;
        return start;
    }
    start.file = first;
    return start;
}
