/*
 * Keeps one run mode in the mode word when setBits names one.
 */
#include "model/IShlInterpreter.h"

void CBasicShlInterpreter::SetInterpreterMode(quint8 clearBits, quint8 setBits)
{
    const quint8 runModes = kModeInteractive | kModeBatch | kModeRecalculation;
    quint8 cleared = clearBits;
    for (const quint8 mode : {kModeInteractive, kModeBatch, kModeRecalculation}) {
        if (setBits & mode)
            cleared |= runModes & ~mode; // the three run modes exclude each other
    }
    // Example: mode 0x24 set with 0x01 clears 0x06 and gives 0x21.
    m_nMode = static_cast<quint16>((m_nMode & ~cleared) | setBits);
}
