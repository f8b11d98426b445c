#include "Sound.h"

#include "Internal.h"
#include "Paths.h"
#include "Trace.h"
#include "UiScript.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {
// The audio library starts with the first sound, so that a start-up shows the table without
// waiting for it; its hint to leave the signals alone is given when the program starts
// (SetSoundHints). The one output device of the run opens on the first sound as well. Every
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
        SDL_ClearQueuedAudio(m_device);
        SDL_QueueAudio(m_device, samples.data(), Uint32(samples.size()));
        SDL_PauseAudioDevice(m_device, 0);
        if (!wait) return;
        while (SDL_GetQueuedAudioSize(m_device) > 0)
            SDL_Delay(5);
        // Let the device's own buffer run out as well.
        SDL_Delay(
            Uint32(1000 * m_deviceFormat.samples / (m_deviceFormat.freq > 0 ? m_deviceFormat.freq : 44100)));
    }

    bool Convert(const CString& path, std::vector<Uint8>& out) const {
        SDL_AudioSpec waveFormat;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(path.ToUtf8().c_str(), &waveFormat, &buffer, &length)) return false;
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq,
                                      m_deviceFormat.format, m_deviceFormat.channels, m_deviceFormat.freq);
        if (built < 0) {
            SDL_FreeWAV(buffer);
            return false;
        }
        std::vector<Uint8> data(std::size_t(length) * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(data.data(), buffer, length);
        SDL_FreeWAV(buffer);
        if (built > 0) {
            cvt.buf = data.data();
            cvt.len = int(length);
            if (SDL_ConvertAudio(&cvt) != 0) return false;
            data.resize(std::size_t(cvt.len_cvt));
        } else {
            data.resize(length);
        }
        out.swap(data);
        return true;
    }

  private:
    AudioOut() {
        // SIGTERM and SIGINT stay with the program's own handlers, which close its window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            TRACE("Sound: %s", SDL_GetError());
            return;
        }
        m_initialised = true;
        TRACE("Sound: audio driver %s", SDL_GetCurrentAudioDriver());
    }

    // Opens the device once; the dummy driver (tests) gets none: silent and immediate.
    void OpenDevice() {
        if (!m_initialised || m_openTried) return;
        m_openTried = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) return;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &m_deviceFormat, 0);
        if (m_device == 0) TRACE("Sound: %s", SDL_GetError());
    }
    ~AudioOut() {
        if (m_device) SDL_CloseAudioDevice(m_device);
    }

    bool m_initialised = false;
    bool m_openTried = false;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_deviceFormat{};
};
} // namespace

namespace platform::detail {
void SetSoundHints() {
    // SIGTERM and SIGINT stay with the program's own handlers, which close its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}
} // namespace platform::detail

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
