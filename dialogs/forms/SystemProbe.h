#pragma once
// What the system information tells of this machine: the host name, the distribution's pretty name, the CPU
// model of /proc/cpuinfo, the memory of /proc/meminfo and the free bytes of the local disk file systems (each
// device once). The display is the windows side's to fill.
#include "model/EditDialogFields.h"

class CSystemProbe
{
public:
    static SystemInformation Probe();

    // The first "model name" of a /proc/cpuinfo text, empty when there is none.
    static QString CpuModel(const QByteArray& cpuInfo);
    // An entry of a /proc/meminfo text ("MemTotal") in bytes, 0 when it is missing.
    static quint64 MemInfoBytes(const QByteArray& memInfo, const QByteArray& entry);

private:
    static quint64 FreeLocalDiskBytes();
};
