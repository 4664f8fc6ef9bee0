#include "model/IShlInterpreter.h"

void CBasicShlInterpreter::SetInterpreterMode(quint8 clearBits, quint8 setBits)
{
    const quint8 runModes = kModeDocumentTable | kModeProgressTexts | kModeCalculating;
    quint8 cleared = clearBits;
    for (const quint8 mode : {kModeDocumentTable, kModeProgressTexts, kModeCalculating}) {
        if (setBits & mode)
            cleared |= runModes & ~mode; // the three run modes exclude each other
    }
    m_nMode = static_cast<quint16>((m_nMode & ~cleared) | setBits);
}
