// The handler only notes the signal; the frame loop reads the note between two frames.
#include "engine/platform/QuitSignal.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t noted = 0;

extern "C" void Note(int) {
    noted = 1;
}

void Handle(int signal) {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // A run that does not get to its quit can still be ended by a second signal.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignal::Install() {
    Handle(SIGTERM);
    Handle(SIGINT);
}

bool QuitSignal::Take() {
    if (!noted)
        return false;
    noted = 0;
    return true;
}

}  // namespace engine
