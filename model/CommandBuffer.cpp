/*
 * Accepts a command text of up to 11999 characters, otherwise keeps the old one.
 */
#include "model/CommandBuffer.h"

bool CCommandBuffer::SetCommandText(const QString& text)
{
    if (text.size() >= kCapacity)
        return false;
    m_szCommand = text;
    return true;
}
