// A linked GLSL program and the uniforms the renderer sets on it.
#include "engine/render/gles3/GlProgram.h"

#include <vector>

namespace engine {

namespace {

// Compiles a vertex and a fragment shader, links them and keeps the program with a small cache of
// uniform locations. Compile hands back 0 on failure with the driver's log in `error`, and Build
// stops at the first stage that fails. Build has to succeed before Use or Uniform mean anything.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program != 0) {
        glDeleteProgram(program);
    }
}

GLint GlProgram::Uniform(const char* name) const {
    for (const auto& [key, location] : locations) {
        if (key == name)
            return location;
    }
    // A name the program does not use gives -1, which is kept too; glUniform calls ignore that
    // location.
    GLint location = glGetUniformLocation(program, name);
    locations.emplace_back(name, location);
    return location;
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        // Zero when the vertex shader failed, which glDeleteShader ignores.
        glDeleteShader(vertex);
        return false;
    }
    // Locations belong to one linked program, so old ones must not outlive it.
    locations.clear();
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only marked here; it goes when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + ProgramLog(program);
        glDeleteProgram(program);
        // Zeroed so that the destructor does not delete the name again.
        program = 0;
        return false;
    }
    return true;
}

}  // namespace engine
