/*
 * Builds audio test fixtures. It synthesizes a 16-bit mono sine tone as an in-memory WAV file and
 * has the lame encoder turn it into an mp3. It also polls a condition against a deadline and runs
 * a shared check that a voice player with no sound output stays inert. MakeToneMp3 needs lame on
 * the PATH, and it writes and then deletes a temporary ".wav" beside the target. When the mp3
 * cannot be made, ExpectSilentVoicePlayer plays a path that does not exist, so the check still
 * runs without lame.
 */
#include "AudioFixtures.h"

#include "VoicePlayer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

namespace {

// Appends the low `bytes` bytes of value, least significant first, as WAV fields require; for
// example 16 with 2 bytes gives 0x10 0x00.
void PutLittleEndian(QByteArray &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The header is 44 bytes and each frame is one 2-byte sample, so the RIFF size is 36 plus the data
// bytes. For 0.5 s that is 22050 frames, 44100 data bytes and a RIFF size of 44136.
QByteArray ToneWave(double seconds, double frequency)
{
    const int rate = 44100;
    const auto frames = std::uint32_t(seconds * rate);
    QByteArray wave("RIFF");
    PutLittleEndian(wave, 36 + frames * 2, 4);
    wave.append("WAVEfmt ");
    PutLittleEndian(wave, 16, 4);
    PutLittleEndian(wave, 1, 2);
    PutLittleEndian(wave, 1, 2);
    PutLittleEndian(wave, rate, 4);
    PutLittleEndian(wave, rate * 2, 4);
    PutLittleEndian(wave, 2, 2);
    PutLittleEndian(wave, 16, 2);
    wave.append("data");
    PutLittleEndian(wave, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = 0.3 * std::sin(2 * 3.14159265358979 * frequency * i / rate);
        // Amplitude 0.3 keeps peaks well below full scale. Negative samples pass through int16 and
        // the mask, so their two's-complement low 16 bits are what get written.
        PutLittleEndian(wave, std::uint32_t(std::int16_t(s * 32767)) & 0xFFFF, 2);
    }
    return wave;
}

} // namespace

bool LameInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty();
}

bool MakeToneMp3(const QString &file, double seconds, double frequency)
{
    if (!LameInstalled())
        return false;
    const QString wavePath = file + QStringLiteral(".wav");
    QFile wave(wavePath);
    if (!wave.open(QIODevice::WriteOnly) || wave.write(ToneWave(seconds, frequency)) < 0)
        return false;
    wave.close();
    // "-m m" asks lame for mono output. The WAV is removed whatever lame returns, and success also
    // requires the output file to exist.
    const int result = QProcess::execute(QStringLiteral("lame"), {"--quiet", "-m", "m", wavePath, file});
    QFile::remove(wavePath);
    return result == 0 && QFile::exists(file);
}

bool WaitUntil(const std::function<bool()> &done, int limitMs)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // Checks every 5 ms, so the result can arrive up to one sleep after the condition becomes
    // true.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ExpectSilentVoicePlayer()
{
    QTemporaryDir folder;
    const QString voice = folder.filePath("voice.mp3");
    const bool made = MakeToneMp3(voice, 0.5, 440);
    TVoicePlayer player;
    player.Init();
    EXPECT_FALSE(player.SetUp());
    // The player is expected to refuse SetUp, so Play, Stop and Release must all be no-ops.
    player.Play(made ? voice : folder.filePath("missing.mp3"));
    EXPECT_FALSE(player.Playing());
    player.Stop();
    player.Release();
}
