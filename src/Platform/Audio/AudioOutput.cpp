/*
 * Renders the mixer into the default audio device from a separate thread. Play starts a thread
 * that opens the device and runs an event loop, in which a timer keeps topping up the device's
 * buffer through Feed. Stop ends that loop and waits for the thread, so the sink and timer, which
 * live on the thread's stack, are gone when it returns.
 */
#include "Platform/Audio/AudioOutput.h"

#include "Engine/Mixer.h"
#include "Engine/Numbers.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace corvane::platform {

namespace {

using namespace std::chrono_literals;

/// Short enough for a click to follow its tap, and long enough for a few late feeds.
constexpr std::chrono::microseconds Buffered = 60ms;
constexpr std::chrono::milliseconds FeedInterval = 10ms;

// Only the sample rate follows the device; Feed relies on two channels of 16-bit samples.
QAudioFormat StereoFormat(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(device.preferredFormat().sampleRate());
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void Feed(Mixer& mixer, const QAudioSink& sink, QIODevice& stream) {
    const QAudioFormat format = sink.format();
    // Renders just what the sink has room for: 1920 free bytes are 480 frames of 4 bytes, hence
    // 960 floats.
    std::vector<float> mixed(2 * std::size_t(format.framesForBytes(qint32(sink.bytesFree()))));
    if (mixed.empty())
        return;
    mixer.Render(mixed, format.sampleRate());
    std::vector<std::int16_t> samples(mixed.size());
    // A sample of 1.0 becomes 32768, one more than 16 bits can hold, so a plain cast would not do.
    std::ranges::transform(mixed, samples.begin(), [](float x) { return Saturate<std::int16_t>(x * 32768); });
    stream.write(reinterpret_cast<const char*>(samples.data()), qint64(std::span(samples).size_bytes()));
}

void PlayUntilQuit(Mixer& mixer) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioSink sink(device, StereoFormat(device));
    sink.setBufferSize(sink.format().bytesForDuration(Buffered.count()));
    QIODevice* stream = sink.start();
    if (!stream)
        return;

    QTimer timer;
    timer.callOnTimeout(stream, [&] { Feed(mixer, sink, *stream); });
    timer.start(FeedInterval);
    QEventLoop().exec();
}

} // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    Stop();
}

void AudioOutput::Play(std::shared_ptr<Mixer> mixer) {
    Stop();
    // The old thread has finished by now, which matters because reset destroys it and a QThread
    // must not be destroyed while running. The lambda's own pointer keeps the mixer alive for the
    // new one.
    thread_.reset(QThread::create([mixer] { PlayUntilQuit(*mixer); }));
    thread_->start();
}

void AudioOutput::Stop() {
    if (!thread_)
        return;
    thread_->quit();
    thread_->wait();
}

} // namespace corvane::platform
