#include "SdlLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {

constexpr const char *MixerLibraryName = "libSDL2_mixer-2.0.so.0";
constexpr const char *SdlLibraryName = "libSDL2-2.0.so.0";

enum class TLoadState { NotTried, Loaded, Missing };

TLoadState State = TLoadState::NotTried;
std::string MixerName = MixerLibraryName;
TSdlLibrary Table;

template <class TFunction>
bool Resolve(void *library, const char *name, TFunction &field)
{
    field = reinterpret_cast<TFunction>(dlsym(library, name));
    return field != nullptr;
}

bool LoadTable()
{
    // Binding every symbol now finds a mixer too old for us here, instead of
    // ending the program at some later call.
    void *mixer = dlopen(MixerName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!mixer)
        return false;
    // The mixer has loaded SDL2 as its dependency; taking that very copy,
    // and never loading a second one, keeps our calls on the SDL the mixer
    // plays through.
    void *sdl = dlopen(SdlLibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!sdl)
        return false;
    bool found = true;
#define TYPEKO_RESOLVE(library, field, function) found = Resolve(library, #function, Table.field) && found;
#define TYPEKO_RESOLVE_SDL(field, function) TYPEKO_RESOLVE(sdl, field, function)
#define TYPEKO_RESOLVE_MIX(field, function) TYPEKO_RESOLVE(mixer, field, function)
    TYPEKO_SDL_FUNCTIONS(TYPEKO_RESOLVE_SDL)
    TYPEKO_MIX_FUNCTIONS(TYPEKO_RESOLVE_MIX)
#undef TYPEKO_RESOLVE_MIX
#undef TYPEKO_RESOLVE_SDL
#undef TYPEKO_RESOLVE
    return found;
}

} // namespace

bool LoadSdlLibrary()
{
    if (State == TLoadState::NotTried) {
        // The handles are never closed: chunks, music and SDL's audio thread
        // may live in the libraries until the program ends.
        State = LoadTable() ? TLoadState::Loaded : TLoadState::Missing;
        // A half-filled table is never used.
        if (State == TLoadState::Missing)
            Table = TSdlLibrary{};
    }
    return State == TLoadState::Loaded;
}

const TSdlLibrary &Sdl()
{
    return Table;
}

void SetAudioLibraryNameForTesting(const char *fileName)
{
    MixerName = fileName ? fileName : MixerLibraryName;
    State = TLoadState::NotTried;
    Table = TSdlLibrary{};
}
