/*
 * Collects host, processor, memory and disk data from Qt and the Linux proc files. Probe reads the
 * files and passes their bytes to the two parsers, which touch no file themselves and so can be
 * run on any text. What can't be read ends as an empty text or 0, not as an error.
 */
#include "dialogs/forms/SystemProbe.h"

#include <QFile>
#include <QSet>
#include <QStorageInfo>
#include <QSysInfo>

namespace {
QByteArray ReadProcFile(const QString& path)
{
    // Files under /proc report a size of 0, so the content is taken with readAll and not by size.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// File systems that are no local disk.
bool IsLocalDisk(const QStorageInfo& storage)
{
    static const QSet<QByteArray> kNotDisks = {"tmpfs",    "devtmpfs", "proc",  "sysfs",   "overlay", "squashfs",
                                               "nfs",      "nfs4",     "cifs",  "smbfs",   "fuse.sshfs",
                                               "ramfs",    "cgroup",   "cgroup2", "devpts", "autofs"};
    // The device test also drops file systems missing from the set whose source is not a device
    // node.
    return storage.isValid() && storage.isReady() && !kNotDisks.contains(storage.fileSystemType()) &&
           storage.device().startsWith("/dev/");
}
} // namespace

QString CSystemProbe::CpuModel(const QByteArray& cpuInfo)
{
    for (const QByteArray& line : cpuInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The key is padded with tabs before the colon, hence the trimming. Processors repeat this
        // line, and the first one is enough.
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return QString();
}

quint64 CSystemProbe::MemInfoBytes(const QByteArray& memInfo, const QByteArray& entry)
{
    for (const QByteArray& line : memInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon) != entry)
            continue;
        // Simplifying folds the padding: "MemTotal:   16384 kB" leaves "16384" and "kB", giving
        // 16777216 bytes. Without a unit the number is taken as bytes.
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        const bool kilobytes = parts.value(1) == "kB";
        // The first line with this key decides, even if its number can't be read, which gives 0.
        return ok ? value * (kilobytes ? 1024 : 1) : 0;
    }
    return 0;
}

quint64 CSystemProbe::FreeLocalDiskBytes()
{
    QSet<QByteArray> devices;
    quint64 free = 0;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // One device can be mounted at several places; counting it each time would multiply its
        // free space.
        if (!IsLocalDisk(storage) || devices.contains(storage.device()))
            continue;
        devices.insert(storage.device());
        // Qt reports -1 when the size is unknown, which would become a huge number once unsigned.
        free += quint64(std::max<qint64>(storage.bytesFree(), 0));
    }
    return free;
}

SystemInformation CSystemProbe::Probe()
{
    SystemInformation information;
    information.computerName = QSysInfo::machineHostName();
    information.operatingSystem = QSysInfo::prettyProductName();
    information.processor = CpuModel(ReadProcFile(QStringLiteral("/proc/cpuinfo")));
    const QByteArray memInfo = ReadProcFile(QStringLiteral("/proc/meminfo"));
    information.totalMemory = MemInfoBytes(memInfo, "MemTotal");
    information.availableMemory = MemInfoBytes(memInfo, "MemAvailable");
    information.freeDiskSpace = FreeLocalDiskBytes();
    return information;
}
