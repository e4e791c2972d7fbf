#pragma once

#include "clipboardproviderbase.h"

// The system clipboard (its clipboard mode, not the selection).
class ClipBoardProviderDesktop : public ClipBoardProviderBase
{
    Q_OBJECT
public:
    using ClipBoardProviderBase::ClipBoardProviderBase;

    void setData(const QString &p_mimeType, const QString &p_text) override;
    bool hasData(const QString &p_mimeType) override;
    QString data(const QString &p_mimeType) override;
};
