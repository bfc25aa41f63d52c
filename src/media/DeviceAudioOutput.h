#pragma once

#include "media/AudioOutput.h"

#include <QPointer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace media {

/// The system's default sound device, opened when the first sound comes.
class DeviceAudioOutput final : public AudioOutput
{
public:
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;

    qsizetype write(QByteArrayView samples) override;
    Time pending() const override;
    void discard() override;

private:
    void open();
    bool isWorking() const;

    bool m_tried = false;
    std::unique_ptr<QAudioSink> m_sink;
    QPointer<QIODevice> m_input;
    qsizetype m_written = 0;
};

} // namespace media
