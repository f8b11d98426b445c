#include "Sound.h"

#include "Internal.h"
#include "Paths.h"
#include "Trace.h"
#include "UiScript.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace {
// The audio library's functions used here. The library is loaded with the first sound, so
// that a start-up neither loads it nor the sound servers' and codecs' libraries it needs.
#define SOUND_FUNCTIONS(F)                                                                                   \
    F(SDL_SetHint)                                                                                           \
    F(SDL_InitSubSystem)                                                                                     \
    F(SDL_GetError)                                                                                          \
    F(SDL_GetCurrentAudioDriver)                                                                             \
    F(SDL_OpenAudioDevice)                                                                                   \
    F(SDL_CloseAudioDevice)                                                                                  \
    F(SDL_ClearQueuedAudio)                                                                                  \
    F(SDL_QueueAudio)                                                                                        \
    F(SDL_PauseAudioDevice)                                                                                  \
    F(SDL_GetQueuedAudioSize)                                                                                \
    F(SDL_Delay)                                                                                             \
    F(SDL_RWFromFile)                                                                                        \
    F(SDL_LoadWAV_RW)                                                                                        \
    F(SDL_FreeWAV)                                                                                           \
    F(SDL_BuildAudioCVT)                                                                                     \
    F(SDL_ConvertAudio)

struct SoundLibrary {
#define SOUND_POINTER(name) decltype(&::name) name = nullptr;
    SOUND_FUNCTIONS(SOUND_POINTER)
#undef SOUND_POINTER
};

// The loaded library, or null when it cannot be had (then the program is silent).
const SoundLibrary* LoadSoundLibrary() {
    static const SoundLibrary* loaded = []() -> const SoundLibrary* {
        void* handle = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            TRACE("Sound: %s", ::dlerror());
            return nullptr;
        }
        static SoundLibrary library;
        bool complete = true;
#define SOUND_LOOKUP(name)                                                                                   \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name));                         \
    complete = complete && library.name;
        SOUND_FUNCTIONS(SOUND_LOOKUP)
#undef SOUND_LOOKUP
        if (!complete) TRACE("Sound: the audio library lacks a function");
        return complete ? &library : nullptr;
    }();
    return loaded;
}
// The audio library is loaded and started with the first sound, so that a start-up shows the
// table without waiting for it. The one output device of the run opens then as well. Every
// wave is converted to the device's format and queued; a new sound replaces whatever is
// still queued.
class AudioOut {
  public:
    static AudioOut& Instance() {
        static AudioOut out;
        return out;
    }

    bool Available() {
        OpenDevice();
        return m_device != 0;
    }

    void Play(const std::vector<Uint8>& samples, bool wait) {
        m_sdl->SDL_ClearQueuedAudio(m_device);
        m_sdl->SDL_QueueAudio(m_device, samples.data(), Uint32(samples.size()));
        m_sdl->SDL_PauseAudioDevice(m_device, 0);
        if (!wait) return;
        while (m_sdl->SDL_GetQueuedAudioSize(m_device) > 0)
            m_sdl->SDL_Delay(5);
        // Let the device's own buffer run out as well.
        m_sdl->SDL_Delay(
            Uint32(1000 * m_deviceFormat.samples / (m_deviceFormat.freq > 0 ? m_deviceFormat.freq : 44100)));
    }

    bool Convert(const CString& path, std::vector<Uint8>& out) const {
        SDL_AudioSpec waveFormat;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!m_sdl->SDL_LoadWAV_RW(m_sdl->SDL_RWFromFile(path.ToUtf8().c_str(), "rb"), 1, &waveFormat,
                                   &buffer, &length))
            return false;
        SDL_AudioCVT cvt;
        int built =
            m_sdl->SDL_BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq,
                                     m_deviceFormat.format, m_deviceFormat.channels, m_deviceFormat.freq);
        if (built < 0) {
            m_sdl->SDL_FreeWAV(buffer);
            return false;
        }
        std::vector<Uint8> data(std::size_t(length) * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(data.data(), buffer, length);
        m_sdl->SDL_FreeWAV(buffer);
        if (built > 0) {
            cvt.buf = data.data();
            cvt.len = int(length);
            if (m_sdl->SDL_ConvertAudio(&cvt) != 0) return false;
            data.resize(std::size_t(cvt.len_cvt));
        } else {
            data.resize(length);
        }
        out.swap(data);
        return true;
    }

  private:
    AudioOut() : m_sdl(LoadSoundLibrary()) {
        if (!m_sdl) return;
        // Before the library starts: SIGTERM and SIGINT stay with the program's own handlers,
        // which close its window.
        m_sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (m_sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            TRACE("Sound: %s", m_sdl->SDL_GetError());
            return;
        }
        m_initialised = true;
        TRACE("Sound: audio driver %s", m_sdl->SDL_GetCurrentAudioDriver());
    }

    // Opens the device once; the dummy driver (tests) gets none: silent and immediate.
    void OpenDevice() {
        if (!m_initialised || m_openTried) return;
        m_openTried = true;
        const char* driver = m_sdl->SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) return;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        m_device = m_sdl->SDL_OpenAudioDevice(nullptr, 0, &want, &m_deviceFormat, 0);
        if (m_device == 0) TRACE("Sound: %s", m_sdl->SDL_GetError());
    }
    ~AudioOut() {
        if (m_device) m_sdl->SDL_CloseAudioDevice(m_device);
    }

    const SoundLibrary* m_sdl = nullptr;
    bool m_initialised = false;
    bool m_openTried = false;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_deviceFormat{};
};
} // namespace

bool PlaySound(const CString& path, void*, DWORD flags) {
    if (path.IsEmpty()) return true;
    CString file = platform::DataPath(path);
    if (!platform::FileReadable(file)) return false;
    if (const auto& script = platform::GetSoundScript()) {
        script(path, flags);
        return true;
    }
    AudioOut& out = AudioOut::Instance();
    if (!out.Available()) return true;
    std::vector<Uint8> samples;
    if (!out.Convert(file, samples)) return false;
    out.Play(samples, (flags & SND_ASYNC) == 0);
    return true;
}
