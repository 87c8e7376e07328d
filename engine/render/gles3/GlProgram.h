// A linked GLSL program and the uniforms the renderer sets on it.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {

class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; false with the compiler's message in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program); }
    // The location is asked of the driver once per name; names are string literals, so their
    // addresses are the keys.
    GLint Uniform(const char* name) const;

  private:
    GLuint program = 0;
    mutable std::vector<std::pair<const char*, GLint>> locations;
};

}  // namespace engine
