/*
 * Checks that gl::Program keeps a binary of what it builds in a folder, loads it back later, and
 * builds anew from the sources when the kept file is damaged, huge or not a regular file. Each
 * test draws with a program and reads back one pixel to see that the right shader ran, then looks
 * at the folder's files to see what was kept or replaced. The folder is a setting shared by the
 * whole process, so the fixture sets it on construction and clears it on destruction.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backend/Gl.h"
#include "backend/Window.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Vertices 0, 1 and 2 become (-1, -1), (-1, 3) and (3, -1): one triangle that covers the whole
// target without any vertex input.
constexpr char kCoveringVertex[] = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0); })";
constexpr char kRedSource[] = "out vec4 pixel; void main() { pixel = vec4(1.0, 0.0, 0.0, 1.0); }";
constexpr char kGreenSource[] = "out vec4 pixel; void main() { pixel = vec4(0.0, 1.0, 0.0, 1.0); }";

class ProgramTest : public EngineTest {
protected:
    ProgramTest() { gl::KeepProgramsIn(folder.path()); }
    // Runs before the members are destroyed, so the setting never names a folder that is already
    // gone.
    ~ProgramTest() override { gl::KeepProgramsIn(""); }

    // The vertex array is empty, but core OpenGL draws nothing without one bound.
    static Color32 Draw(const gl::Program& program) {
        const gl::Target target(4, 4);
        const gl::VertexArray noInputs;
        target.Bind();
        program.Use();
        glBindVertexArray(noInputs.id());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        return target.Read().At(2, 2);
    }

    // The order of a directory listing is unspecified, so taking the front is meaningful only
    // while one file is kept.
    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        if (fs::exists(folder.path())) files.assign(fs::directory_iterator(folder.path()), {});
        return files;
    }

    // A file put in place of another has its own inode number, so an equal number shows that the
    // file was not replaced.
    static ino_t FileNumber(const fs::path& file) {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_ino;
    }

    static bool GivesBinaries() {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        return formats > 0;
    }

    // Declared first, so that the OpenGL context exists before the rest of the fixture and
    // outlasts it.
    const Window window{Window::Offscreen{}};
    TemporaryFolder folder;
};

TEST_F(ProgramTest, AProgramIsKeptOnceAndLoadedAgainUnlessItsBinaryIsDamaged) {
    if (!GivesBinaries()) GTEST_SKIP() << "This driver gives out no program binaries";

    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path red = Kept().front();
    const ino_t written = FileNumber(red);

    // Loaded from the binary: drawn alike, and the file is not written again.
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(FileNumber(red), written);

    // Other sources are another program.
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kGreenSource)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Kept().size(), 2u);

    // A binary cut short, or with a byte changed, is made anew from the sources and written again whole.
    const uintmax_t size = fs::file_size(red);
    // The plus turns each lambda into a plain function pointer, which gives the list a single
    // type. The second damage keeps the length and changes one byte, so the size alone cannot give
    // it away.
    for (const auto& damage : {+[](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
                               +[](const fs::path& file) {
                                   std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
                                   bytes.seekp(static_cast<std::streamoff>(fs::file_size(file) - 8));
                                   bytes.put('\x5a');
                               }}) {
        damage(red);
        EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(fs::file_size(red), size);
    }
}

// Whatever stands at a binary's name, it is not waited on nor read whole: the program is just made anew.
TEST_F(ProgramTest, APipeOrAHugeFileInPlaceOfABinaryIsNotRead) {
    if (!GivesBinaries()) GTEST_SKIP() << "This driver gives out no program binaries";
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path red = Kept().front();

    // A pipe with something in it: what is there is left unread.
    fs::remove(red);
    ASSERT_EQ(mkfifo(red.c_str(), 0600), 0);
    // Opened for both reading and writing, a pipe does not wait on Linux for another end, and it
    // keeps its bytes while this descriptor is open. Without blocking, the read below fails on an
    // emptied pipe instead of hanging.
    const int pipe = open(red.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    ASSERT_EQ(write(pipe, "ARVP", 4), 4);
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    char left[8] = {};
    EXPECT_EQ(read(pipe, left, sizeof left), 4);
    close(pipe);
    EXPECT_TRUE(fs::is_regular_file(red));

    // A file of hundreds of megabytes, all holes, costs none of them.
    fs::resize_file(red, std::uintmax_t{300} << 20);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Linux gives the peak memory in KiB, so the limit is 100 MiB, well below the 300 MiB that
    // reading the file whole would take.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024);
    EXPECT_LT(fs::file_size(red), std::uintmax_t{1} << 20);
}

TEST_F(ProgramTest, NothingIsKeptWithoutAFolder) {
    // Undoes what the fixture's constructor set, while Kept still looks into the fixture's folder.
    gl::KeepProgramsIn("");
    EXPECT_EQ(Draw(gl::Program(kCoveringVertex, kRedSource)), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Kept().empty());
}

}  // namespace
