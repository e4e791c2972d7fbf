#pragma once

#include "commchannel.h"

// The stream channel of the current controller: Bluetooth, serial port or TCP,
// chosen again on every instance() call. Listeners stay connected to the facade.
class CommChannelInstance : public CommChannel
{
    Q_OBJECT
public:
    enum Kind { KindNone = 0, KindBluetooth = 1, KindSerial = 2, KindTcp = 3 };

    static CommChannelInstance* instance();
    static int chooseKind();

    void link() override;
    void unlink() override;
    bool isConnected() override;
    qint64 write(const QByteArray& data) override;

    int currentKind() const;
    CommChannel* currentChannel() const;

private:
    CommChannelInstance() = default;
    void choose(int kind);

    CommChannel* m_channel = nullptr;
    int m_kind = KindNone;
};
