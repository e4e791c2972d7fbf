/*
 * Stores the description of the transfer, which subclasses read when they send.
 */
#include "downloadbase.h"

void DownloadBase::setFile(const QString &p_label, const QString &p_path, int p_fileType, int p_flag)
{
    m_label = p_label;
    m_path = p_path;
    m_fileType = p_fileType;
    m_flag = p_flag;
}
