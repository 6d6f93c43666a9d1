#include "AudioDevice.h"
#include "AudioFixtures.h"
#include "KeySounds.h"
#include "SdlLibrary.h"


#include <gtest/gtest.h>

#include <csignal>

namespace {

// The dummy driver stays chosen here, so only the library that cannot be
// loaded keeps the sound off.
class MissingLibraryTest : public testing::Test {
protected:
    void SetUp() override { SetAudioLibraryNameForTesting("libtypeko-no-such-mixer.so.0"); }
    void TearDown() override { SetAudioLibraryNameForTesting(nullptr); }
};

TEST_F(MissingLibraryTest, ClicksAndVoicesAreSilentAsWithoutASoundDevice)
{
    EXPECT_FALSE(AcquireAudioDevice());
    ReleaseAudioDevice();

    TKeySounds sounds;
    sounds.Init();
    for (int index : {1, 2, 3}) {
        sounds.Play(index);
        EXPECT_FALSE(sounds.Playing(TKeyPlayer::OneCall, index));
        EXPECT_FALSE(sounds.Playing(TKeyPlayer::Buffers, index));
    }
    sounds.Release();

    ExpectSilentVoicePlayer();

    // The library is looked for again under its own name, and sound is back.
    SetAudioLibraryNameForTesting(nullptr);
    TKeySounds back;
    back.Init();
    back.Play(1);
    EXPECT_TRUE(back.Playing(TKeyPlayer::OneCall, 1));
    back.Release();
}

// SDL takes SIGINT and SIGTERM for its own event queue unless told not to,
// and nothing here reads that queue, so the program could not be ended.
TEST(SdlSignals, AnOpenMixerLeavesInterruptAndTerminateToTheProgram)
{
    ASSERT_TRUE(AcquireAudioDevice());
    for (int number : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        sigaction(number, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << number;
    }
    ReleaseAudioDevice();
}

} // namespace

