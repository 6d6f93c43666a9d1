/*
 * Runs the key-click and voice players under an SDL driver name that cannot exist, standing in for
 * a machine without sound. It checks that clicks and voices stay silent and that click buffers
 * stay empty. It also checks that a new Init, after the driver is set back to dummy, plays sound
 * again. TearDown restores the dummy driver so later tests get sound.
 */
#include "AudioFixtures.h"
#include "KeySounds.h"


#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A sound driver that does not exist stands for a machine without sound.
class NoDeviceTest : public testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(NoDeviceTest, ClicksAreSilentAndFallBackToEmptyBuffers)
{
    TKeySounds sounds;
    sounds.Init();
    for (int index : {1, 2, 3, 1}) {
        sounds.Play(index);
        // Index 1 appears twice, so a second Play on the same click is also silent.
        EXPECT_FALSE(sounds.Playing(TKeyPlayer::OneCall, index));
        EXPECT_FALSE(sounds.Playing(TKeyPlayer::Buffers, index));
        EXPECT_TRUE(sounds.Buffer(index).isEmpty());
    }
    EXPECT_TRUE(sounds.UseBuffers());
    sounds.Release();
}

TEST_F(NoDeviceTest, TheVoicePlayerStaysNotSetUpAndEveryCallDoesNothing)
{
    ExpectSilentVoicePlayer();
}

TEST_F(NoDeviceTest, SoundComesBackWhenADeviceAppearsForTheNextStart)
{
    TKeySounds silent;
    silent.Init();
    silent.Release();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TKeySounds sounds;
    sounds.Init();
    sounds.Play(1);
    EXPECT_TRUE(sounds.Playing(TKeyPlayer::OneCall, 1));
    sounds.Release();
}

} // namespace
