#pragma once

// SDL2 and SDL2_mixer are loaded by name the first time the sound device is
// acquired, not linked, so that starting the program maps none of the many
// libraries the mixer depends on. Their headers give only types, constants
// and the functions' signatures; every call goes through the table below.

#include <SDL.h>
#include <SDL_mixer.h>

// Each row is X(field, exported function). A header macro is not a symbol of
// the library, so what it expands to is listed instead (Mix_PlayChannel is
// Mix_PlayChannelTimed with no time limit in older mixers).
#define TYPEKO_SDL_FUNCTIONS(X)                                                                                        \
    X(SdlSetHint, SDL_SetHint)                                                                                         \
    X(SdlInitSubSystem, SDL_InitSubSystem)                                                                             \
    X(SdlQuitSubSystem, SDL_QuitSubSystem)                                                                             \
    X(SdlGetCurrentAudioDriver, SDL_GetCurrentAudioDriver)                                                             \
    X(SdlRWFromConstMem, SDL_RWFromConstMem)

#define TYPEKO_MIX_FUNCTIONS(X)                                                                                        \
    X(MixInit, Mix_Init)                                                                                               \
    X(MixQuit, Mix_Quit)                                                                                               \
    X(MixOpenAudioDevice, Mix_OpenAudioDevice)                                                                         \
    X(MixCloseAudio, Mix_CloseAudio)                                                                                   \
    X(MixAllocateChannels, Mix_AllocateChannels)                                                                       \
    X(MixLoadWavRw, Mix_LoadWAV_RW)                                                                                    \
    X(MixQuickLoadRaw, Mix_QuickLoad_RAW)                                                                              \
    X(MixFreeChunk, Mix_FreeChunk)                                                                                     \
    X(MixPlayChannelTimed, Mix_PlayChannelTimed)                                                                       \
    X(MixHaltChannel, Mix_HaltChannel)                                                                                 \
    X(MixPlaying, Mix_Playing)                                                                                         \
    X(MixGetChunk, Mix_GetChunk)                                                                                       \
    X(MixLoadMusRw, Mix_LoadMUS_RW)                                                                                    \
    X(MixFreeMusic, Mix_FreeMusic)                                                                                     \
    X(MixPlayMusic, Mix_PlayMusic)                                                                                     \
    X(MixHaltMusic, Mix_HaltMusic)                                                                                     \
    X(MixPlayingMusic, Mix_PlayingMusic)                                                                               \
    X(MixPausedMusic, Mix_PausedMusic)                                                                                 \
    X(MixGetMusicPosition, Mix_GetMusicPosition)                                                                       \
    X(MixMusicDuration, Mix_MusicDuration)

// Every SDL and mixer function the audio code calls, by its C signature.
struct TSdlLibrary {
#define TYPEKO_SDL_FIELD(field, function) decltype(&::function) field = nullptr;
    TYPEKO_SDL_FUNCTIONS(TYPEKO_SDL_FIELD)
    TYPEKO_MIX_FUNCTIONS(TYPEKO_SDL_FIELD)
#undef TYPEKO_SDL_FIELD
};

// Loads the mixer library, and SDL2 with it, the first time it is called and
// fills the table. True when every function was found. When the library or
// any function is missing it returns false, then and on every later call, and
// the audio code behaves as on a machine without a sound device; nothing is
// reported. The libraries stay loaded until the program ends. Every call comes
// from the user-interface thread.
bool LoadSdlLibrary();

// The table LoadSdlLibrary filled; only valid after it returned true.
const TSdlLibrary &Sdl();

// Makes the next LoadSdlLibrary load the mixer from `fileName` instead, as if
// for the first time; nullptr gives back the usual name. Only while nothing
// holds the sound device.
void SetAudioLibraryNameForTesting(const char *fileName);
