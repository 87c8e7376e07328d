// Keeps the sound library's own error printing off stderr: without a sound device ALSA prints a
// dozen lines of its own before our one warning. While the hook lives, those lines go to the
// engine log at debug level instead. Where ALSA is not installed the hook does nothing.
#pragma once

namespace engine {

class AlsaErrorHook {
  public:
    AlsaErrorHook();
    ~AlsaErrorHook();
    AlsaErrorHook(const AlsaErrorHook&) = delete;
    AlsaErrorHook& operator=(const AlsaErrorHook&) = delete;

    bool Installed() const { return library != nullptr; }

  private:
    // The ALSA library, opened here too so that it stays loaded (and keeps the hook) while SDL
    // opens and closes it.
    void* library = nullptr;
};

}  // namespace engine
