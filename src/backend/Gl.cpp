#include "backend/Gl.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Error.h"
#include "platform/storage/Files.h"

namespace engine {

namespace gl {
namespace {

std::string& ProgramFolder() {
    static std::string folder;
    return folder;
}

// What a kept binary starts with. The check guards against a file cut short, which a driver need not notice.
struct BinaryHeader {
    std::array<char, 4> mark{'A', 'R', 'V', 'P'};
    GLenum format = 0;
    uint64_t size = 0;
    uint64_t check = 0;
};

uint64_t Check(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// Named for all that made it, so that a changed source or another driver never meets an old binary.
std::string BinaryPath(std::string_view vertexSource, std::string_view fragmentSource) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    const std::string origin = fmt::format("{}\n{}\n{}\n{}\n{}", text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION),
                                           vertexSource, fragmentSource);
    return fmt::format("{}/{:016x}.bin", ProgramFolder(), Check(origin));
}

bool CanKeepBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return !ProgramFolder().empty() && formats > 0;
}

enum class Kept {
    Loaded,
    Absent,     // no binary of this program there: it is made anew and written in its place
    LeftAlone,  // made anew, and what is there is left as it is
};

Kept LoadBinary(GLuint program, const std::string& path) {
    // Read as a save is: a pipe, a device or a file far larger than any binary would hold up or swell the start, and
    // is no binary of ours anyway. Such a file is replaced, but a link stays as a save's does: one that leads nowhere,
    // in a loop or to what is no regular file is only written through once it leads to a file again.
    std::optional<std::string> file;
    try {
        file = Files::ReadSave(path);
    } catch (const Error& error) {
        fmt::print(stderr, "{}; the program is made anew\n", error.what());
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) ? Kept::LeftAlone : Kept::Absent;
    }
    BinaryHeader header;
    if (!file || file->size() < sizeof header) return Kept::Absent;
    std::memcpy(&header, file->data(), sizeof header);
    const std::string_view binary = std::string_view(*file).substr(sizeof header);
    if (header.mark != BinaryHeader{}.mark || header.size != binary.size() || header.check != Check(binary))
        return Kept::Absent;
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE ? Kept::Loaded : Kept::Absent;
}

// A cache: a binary that cannot be written is made again next time.
void SaveBinary(GLuint program, const std::string& path) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string binary(static_cast<size_t>(length), '\0');
    BinaryHeader header;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &header.format, binary.data());
    if (written <= 0) return;
    binary.resize(static_cast<size_t>(written));
    header.size = binary.size();
    header.check = Check(binary);

    // Written as a save is, through a link if one stands there, and never cut short.
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file += binary;
    try {
        Files::WriteAtomically(path, file);
    } catch (const Error&) {
        // Made again at the next start, and tried again then.
    }
}

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw Error(fmt::format("cannot compile a shader: {}", message.data()));
}

void CheckComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(fmt::format("cannot draw into a picture of {} x {}", width, height));
    }
}

}  // namespace

void KeepProgramsIn(std::string folder) { ProgramFolder() = std::move(folder); }

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
    const bool isKept = CanKeepBinaries();
    const std::string path = isKept ? BinaryPath(vertexSource, fragmentSource) : "";
    const Kept kept = isKept ? LoadBinary(_id, path) : Kept::LeftAlone;
    if (kept == Kept::Loaded) return;
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    if (kept == Kept::Absent) glProgramParameteri(_id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked && kept == Kept::Absent) SaveBinary(_id, path);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
    throw Error(fmt::format("cannot link a shader: {}", message.data()));
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture MakeTexture(GLenum format, int width, int height, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

int SamplesForDriver() {
    // OpenGL ES 3 guarantees four wherever it runs. Mesa names its software renderers so.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (renderer.find(software) != std::string_view::npos) return 1;
    }
    return 4;
}

Target::Target(int width, int height, int levels, Depth depth)
    : _width(width), _height(height), _texture(MakeTexture(GL_RGBA8, width, height, levels)) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.id(), 0);
    if (depth == Depth::Attached) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.id());
    }
    CheckComplete(width, height);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glViewport(0, 0, _width, _height);
}

Picture Target::Read() const {
    Picture picture{_width, _height, std::vector<Color32>(static_cast<size_t>(_width) * _height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.id());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + y * _width; };
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
    return picture;
}

MultisampleTarget::MultisampleTarget(int width, int height, int samples) : _width(width), _height(height) {
    Bind();
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CheckComplete(width, height);
}

void MultisampleTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glViewport(0, 0, _width, _height);
}

void MultisampleTarget::ResolveInto(const Target& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace gl

}  // namespace engine
