#include "AudioDevice.h"

#include "SdlLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {

int AcquireCount = 0;
bool SdlAudioStarted = false;
bool MixerOpen = false;
bool Resting = false;
bool RestsInSilence = true;
int Opening = 0;
qint64 LastSoundMs = 0;
std::function<qint64()> Clock;
QPointer<QTimer> SilenceTimer;

// Small enough that a click starts within about 12 ms of being asked for.
constexpr int MixerChunkFrames = 512;

// Often enough that the mixer rests soon after the silence is long enough,
// rarely enough that the check itself costs nothing worth measuring.
constexpr int SilenceCheckIntervalMs = 250;

qint64 NowMs()
{
    if (Clock)
        return Clock();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

// The check runs on the application's event loop; tests without one call
// CheckAudioSilence themselves.
void StartSilenceTimer()
{
    if (!RestsInSilence)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    if (!SilenceTimer) {
        // Owned by the application, so it never outlives its event loop.
        SilenceTimer = new QTimer(app);
        SilenceTimer->setInterval(SilenceCheckIntervalMs);
        QObject::connect(SilenceTimer, &QTimer::timeout, [] { CheckAudioSilence(); });
    }
    if (!SilenceTimer->isActive())
        SilenceTimer->start();
}

void StopSilenceTimer()
{
    if (SilenceTimer)
        SilenceTimer->stop();
}

// A mixer library that cannot be loaded leaves SDL's audio not started,
// which the caller takes for a machine without a sound device.
void StartSdlAudio()
{
    if (!LoadSdlLibrary())
        return;
    const TSdlLibrary &sdl = Sdl();
    // Without this hint SDL takes over SIGINT and SIGTERM and the program
    // could no longer be ended by them.
    sdl.SdlSetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SdlInitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SdlAudioStarted = true;
    sdl.MixInit(MIX_INIT_MP3);
    // The disk driver records into a file that each opening starts anew,
    // so a recording keeps its one device from start to end.
    const char *driver = sdl.SdlGetCurrentAudioDriver();
    RestsInSilence = !driver || std::strcmp(driver, "disk") != 0;
}

// Opening again gives the same format, because no change is allowed, so
// the chunks decoded for the first opening still play as they are; the
// channel count is what an opening resets.
void OpenMixer()
{
    if (!SdlAudioStarted)
        return;
    if (Sdl().MixOpenAudioDevice(44100, AUDIO_S16SYS, 1, MixerChunkFrames, nullptr, 0) != 0)
        return;
    MixerOpen = true;
    ++Opening;
    Sdl().MixAllocateChannels(ClickChannelCount);
}

void CloseMixer()
{
    StopSilenceTimer();
    if (MixerOpen) {
        Sdl().MixHaltChannel(-1);
        Sdl().MixHaltMusic();
        Sdl().MixCloseAudio();
        MixerOpen = false;
    }
}

void StopSdlAudio()
{
    if (SdlAudioStarted) {
        Sdl().MixQuit();
        Sdl().SdlQuitSubSystem(SDL_INIT_AUDIO);
        SdlAudioStarted = false;
    }
}

} // namespace

bool AcquireAudioDevice()
{
    if (AcquireCount++ == 0) {
        StartSdlAudio();
        OpenMixer();
    }
    return WakeAudioDevice();
}

void ReleaseAudioDevice()
{
    if (AcquireCount == 0)
        return;
    if (--AcquireCount == 0) {
        CloseMixer();
        Resting = false;
        StopSdlAudio();
    }
}

bool AudioDeviceOpen()
{
    return MixerOpen;
}

bool WakeAudioDevice()
{
    if (AcquireCount == 0)
        return false;
    if (Resting) {
        Resting = false;
        OpenMixer();
    }
    if (MixerOpen) {
        LastSoundMs = NowMs();
        StartSilenceTimer();
    }
    return MixerOpen;
}

bool AudioDeviceResting()
{
    return Resting;
}

void CheckAudioSilence()
{
    if (!MixerOpen || !RestsInSilence)
        return;
    const qint64 now = NowMs();
    if (Sdl().MixPlaying(-1) > 0 || Sdl().MixPlayingMusic()) {
        LastSoundMs = now;
        return;
    }
    if (now - LastSoundMs < SilenceBeforeRestMs)
        return;
    CloseMixer();
    Resting = true;
}

int AudioDeviceOpening()
{
    return Opening;
}

void SetAudioClockForTesting(std::function<qint64()> milliseconds)
{
    Clock = std::move(milliseconds);
    // The silence so far is counted again on the new clock.
    LastSoundMs = NowMs();
}
