#include "media/DeviceAudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

using namespace std::chrono_literals;

namespace media {
namespace {

/// The application thread may be busy for about this long before the sound breaks.
constexpr Time deviceBuffer = 200ms;

} // namespace

DeviceAudioOutput::DeviceAudioOutput() = default;

DeviceAudioOutput::~DeviceAudioOutput()
{
    discard();
}

qsizetype DeviceAudioOutput::write(QByteArrayView samples)
{
    if (!std::exchange(m_tried, true))
        open();
    if (!isWorking())
        return 0;

    const qsizetype size = std::min(samples.size(), m_sink->bytesFree()) / bytesPerFrame * bytesPerFrame;
    const qsizetype taken = size > 0 ? std::max<qsizetype>(m_input->write(samples.data(), size), 0) : 0;
    m_written += taken;
    return taken;
}

Time DeviceAudioOutput::pending() const
{
    if (!isWorking())
        return {};
    // PulseAudio counts as processed what has been heard, its latency included; ALSA counts what has been written, and
    // there only the fill of the buffer tells.
    return std::max({duration(m_written) - Time(m_sink->processedUSecs()),
                     duration(m_sink->bufferSize() - m_sink->bytesFree()), Time::zero()});
}

void DeviceAudioOutput::discard()
{
    if (isWorking())
        m_sink->reset();
    m_sink.reset();
    m_written = 0;
    m_tried = false;
}

void DeviceAudioOutput::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(deviceBuffer.count()));
    m_input = m_sink->start();
}

bool DeviceAudioOutput::isWorking() const
{
    return m_sink && m_input && m_sink->state() != QAudio::StoppedState;
}

} // namespace media
