// Owners of OpenGL ES objects. Each needs the window's context for as long as it lives.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "backend/Picture.h"

namespace engine {

namespace gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() { Delete(1, &_id); }

    GLuint id() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

// Where linked programs are kept between runs, as the driver's own binaries: the driver's compiler is slow to start
// (some 10 ms on a software renderer), and a program loaded from its binary needs no compiler at all. Empty keeps
// none. Set it before the first program is made.
void KeepProgramsIn(std::string folder);

class Program {
public:
    // The sources come without a version line and a default precision. Throws with the compiler's message. Loads
    // the program from its binary where one is kept for the same sources and driver.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

// Binds `buffer` to `target` and replaces its contents with a contiguous range.
template <class Range>
void Upload(GLenum target, const Buffer& buffer, const Range& items, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// Feeds a shader input from the bound array buffer. Bytes arrive scaled to the range 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

// Binds a new texture that is filtered linearly and clamped at its edges, with undefined contents.
Texture MakeTexture(GLenum format, int width, int height, int levels = 1);

// How many samples to a pixel suit the driver of the current context: 4 where a graphics card does the work, 1 on a
// software renderer, which shades and blends every sample and so pays four times for each edge it smooths.
int SamplesForDriver();

// A picture to draw into, which can then be used as a texture. Its first row is the bottom one.
class Target {
public:
    enum class Depth { None, Attached };

    Target(int width, int height, int levels = 1, Depth depth = Depth::None);

    int width() const { return _width; }
    int height() const { return _height; }
    GLuint texture() const { return _texture.id(); }
    GLuint framebuffer() const { return _framebuffer.id(); }

    void Bind() const;
    Picture Read() const;

private:
    int _width;
    int _height;
    Texture _texture;
    Renderbuffer _depth;
    Framebuffer _framebuffer;
};

// Colour and depth with several samples to a pixel, which smooths the edges of what is drawn.
class MultisampleTarget {
public:
    MultisampleTarget(int width, int height, int samples);

    bool Fits(const Target& target) const { return target.width() == _width && target.height() == _height; }
    void Bind() const;
    void ResolveInto(const Target& target) const;

private:
    int _width;
    int _height;
    Renderbuffer _color;
    Renderbuffer _depth;
    Framebuffer _framebuffer;
};

}  // namespace gl

}  // namespace engine
