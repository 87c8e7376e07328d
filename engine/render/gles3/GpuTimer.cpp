/*
 * Measures GPU time through a small ring of timer queries. End marks the slot that Begin opened as
 * pending and moves on, and TakeSeconds reads slots back in the same order once their results are
 * ready, so drawing does not wait for them. Start has to succeed first, with the GL context
 * current; until then the other calls do nothing.
 */
#include "engine/render/gles3/GpuTimer.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>

namespace engine {

namespace {

PFNGLGETQUERYOBJECTUI64VEXTPROC queryResult64 = nullptr;

}  // namespace

bool GpuTimer::Start(const std::string& extensions) {
    if (extensions.find("GL_EXT_disjoint_timer_query") == std::string::npos)
        return false;
    queryResult64 = reinterpret_cast<PFNGLGETQUERYOBJECTUI64VEXTPROC>(
        SDL_GL_GetProcAddress("glGetQueryObjectui64vEXT"));
    if (queryResult64 == nullptr)
        return false;
    glGenQueries(static_cast<GLsizei>(SLOTS), queries.data());
    started = glGetError() == GL_NO_ERROR;
    return started;
}

GpuTimer::~GpuTimer() {
    if (started)
        glDeleteQueries(static_cast<GLsizei>(SLOTS), queries.data());
}

void GpuTimer::Begin() {
    // With all four slots still pending, this frame goes unmeasured and no unread result is
    // overwritten; End then sees nothing open and returns.
    if (!started || pending[next])
        return;
    glBeginQuery(GL_TIME_ELAPSED_EXT, queries[next]);
    open = true;
}

void GpuTimer::End() {
    if (!open)
        return;
    glEndQuery(GL_TIME_ELAPSED_EXT);
    pending[next] = true;
    next = (next + 1) % SLOTS;
    open = false;
}

std::optional<double> GpuTimer::TakeSeconds() {
    if (!started || !pending[oldest])
        return std::nullopt;
    GLuint available = 0;
    glGetQueryObjectuiv(queries[oldest], GL_QUERY_RESULT_AVAILABLE_EXT, &available);
    if (available == 0)
        return std::nullopt;
    GLuint64 nanoseconds = 0;
    queryResult64(queries[oldest], GL_QUERY_RESULT_EXT, &nanoseconds);
    // The slot is freed before the figure is judged, so a discarded one still lets the ring move
    // on.
    pending[oldest] = false;
    oldest = (oldest + 1) % SLOTS;
    // A disjoint event (clock change, power state) makes the figure meaningless.
    GLint disjoint = 0;
    glGetIntegerv(GL_GPU_DISJOINT_EXT, &disjoint);
    // A software driver's first figure counts from long before its frame began.
    bool first = !measuredOnce;
    measuredOnce = true;
    if (disjoint != 0 || first)
        return std::nullopt;
    return static_cast<double>(nanoseconds) * 1e-9;
}

}  // namespace engine
