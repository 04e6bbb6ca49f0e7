// Streams, the atomic write, folders, path rules and the per-user folder.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

namespace {

// Runs the stream, path and folder functions against real files, with a fresh TempFolder for each
// Files test. The tests write through a stream and check the raw bytes with readfile, or lay down
// raw bytes with writefile and read them through a stream, so a mistake shared by writer and
// reader can't cancel itself out. Tests of failed or abandoned writes also list the folder, which
// must hold nothing but the target. The write that hits a size limit runs in a forked child and
// reports back through its exit status. PathRules and UserFolder work on text alone, after setting
// the base folder or the environment.
class Files : public ::testing::Test {
protected:
    TempFolder dir;
};

TEST_F(Files, IntsRoundTripLittleEndian) {
    // INT_MIN, INT_MAX and -1 cover the sign bit, and 0x12345678 has four different bytes, so any
    // swap of them shows.
    const std::int32_t values[] = {0, 1, -1, 0x12345678, INT_MIN, INT_MAX, 7028};
    TStream out = OpenForWriting(dir.file("ints.bin"));
    ASSERT_TRUE(out);
    for (std::int32_t v : values) WriteInt(out, v);
    CloseStream(out);

    std::string bytes = readfile(dir.file("ints.bin"));
    ASSERT_EQ(bytes.size(), 4 * std::size(values));
    // 0x12345678 is the fourth value, so its bytes start at 3 * 4 = 12.
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x78\x56\x34\x12", 4));  // low byte first

    TStream in = OpenForReading(dir.file("ints.bin"));
    for (std::int32_t v : values) EXPECT_EQ(ReadInt(in), v);
    // The seven reads use up all 28 bytes, and the end is reported without a further read having
    // to fail first.
    EXPECT_EQ(IsStreamAtEnd(in), 1);
}

TEST_F(Files, ShortReadsAreStreamErrors) {
    // Three bytes are one short of an int and of the four-character string asked for below.
    writefile(dir.file("short.bin"), std::string("\x01\x02\x03", 3));
    TStream in = OpenForReading(dir.file("short.bin"));
    EXPECT_THROW(ReadInt(in), StreamError);

    // Each failing read gets a stream of its own, so no result depends on where an earlier failure
    // left the position.
    TStream again = OpenForReading(dir.file("short.bin"));
    EXPECT_THROW(ReadString(again, 4), StreamError);
    TStream third = OpenForReading(dir.file("short.bin"));
    EXPECT_EQ(ReadString(third, 0), "");
    // A count of zero or less reads nothing and doesn't move the stream: the next read still gets
    // all three bytes.
    EXPECT_EQ(ReadString(third, -5), "");
    EXPECT_EQ(ReadString(third, 3), std::string("\x01\x02\x03", 3));
}

TEST_F(Files, NullStreamsReadNothing) {
    // A failed open gives a null stream, and the readers accept it: 0, an empty line and "at end",
    // so a loop that reads until the end stops at once.
    TStream none = OpenForReading(dir.file("missing.txt"));
    EXPECT_FALSE(none);
    EXPECT_EQ(ReadInt(none), 0);
    EXPECT_EQ(ReadLine(none), "");
    EXPECT_EQ(IsStreamAtEnd(none), 1);
    EXPECT_FALSE(OpenForReading(dir.path()));  // a folder is not a file
    CloseStream(none);
}

TEST_F(Files, LinesFollowTheTextRules) {
    // The explicit length keeps the zero byte in the middle, which a plain C string would stop at.
    // The text has 25 characters, so 26 takes in the literal's closing zero too. A line ends at a
    // newline or a zero byte, and a carriage return is dropped wherever it stands: "th\rree\0"
    // reads as "three".
    writefile(dir.file("lines.txt"), std::string("one\r\ntwo\nth\rree\0four\nlast", 26));
    TStream in = OpenForReading(dir.file("lines.txt"));
    const char* expected[] = {"one", "two", "three", "four", "last"};
    for (const char* line : expected) {
        EXPECT_EQ(IsStreamAtEnd(in), 0);
        EXPECT_EQ(ReadLine(in), line);
    }
    EXPECT_EQ(IsStreamAtEnd(in), 1);
    // Unlike ReadInt on a short stream, ReadLine at the end doesn't throw; it gives an empty line
    // however often it is asked.
    EXPECT_EQ(ReadLine(in), "");
    EXPECT_EQ(ReadLine(in), "");
}

TEST_F(Files, WrittenLinesEndInCrLfAndStringsHaveNoTerminator) {
    TStream out = OpenForWriting(dir.file("settings.txt"));
    WriteLine(out, "80");
    WriteString(out, "Anna");
    CloseStream(out);
    EXPECT_EQ(readfile(dir.file("settings.txt")), "80\r\nAnna");
}

TEST_F(Files, TheOldFileStaysUntilTheNewOneIsComplete) {
    writefile(dir.file("players1.ppp"), "old contents");
    {
        TStream out = OpenForWriting(dir.file("players1.ppp"));
        WriteString(out, "half of the new");
        // Read while the stream is still open: what has been written so far must not show under
        // the real name before CloseStream.
        EXPECT_EQ(readfile(dir.file("players1.ppp")), "old contents");
        // dropped without CloseStream, as when the writer gives up half way
    }
    EXPECT_EQ(readfile(dir.file("players1.ppp")), "old contents");
    // The abandoned stream has to clean up after itself when its last handle goes, so the target
    // is the one entry left.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "players1.ppp") << "a temporary file was left behind";

    TStream out = OpenForWriting(dir.file("players1.ppp"));
    WriteString(out, "new contents");
    EXPECT_EQ(CloseStream(out), 1);
    EXPECT_EQ(readfile(dir.file("players1.ppp")), "new contents");
}

// What the write into a file past the size limit gave, as the child's exit status.
enum FullDiskWrite { WROTE_AS_TOLD = 0, NO_LIMIT, NOT_OPENED, NOT_REFUSED, NOT_CLOSED, WRONG_REASON };

// In a child process only: the limit would cut every later file and log of the run.
int writepastlimit(const std::string& path) {
    // A file-size limit stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return NO_LIMIT;
    // Only the soft limit is lowered; the hard limit goes back as it was read, so no privilege is
    // needed. With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    limit.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return NO_LIMIT;
    TStream out = OpenForWriting(path);
    if (!out) return NOT_OPENED;
    bool threw = false;
    try {
        // 10000 ints are 40000 bytes, nearly ten times the limit, so the refusal must come while
        // the loop is still writing.
        for (int i = 0; i < 10000; ++i) WriteInt(out, i);
    } catch (const StreamError&) {
        threw = true;
    }
    // After a refused write the close must return 0, or the cut-off contents could take the old
    // file's place.
    if (CloseStream(out) != 0) return NOT_CLOSED;
    if (!threw) return NOT_REFUSED;
    // Asked after the close, so the clean-up in CloseStream must not replace the reason of the
    // failed write.
    if (GetFileErrorText() != std::strerror(EFBIG)) return WRONG_REASON;
    return WROTE_AS_TOLD;
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
    writefile(dir.file("players2.ppp"), "old contents");
    pid_t child = fork();
    ASSERT_NE(child, -1) << std::strerror(errno);
    // _exit leaves without running destructors or exit handlers, so the child never returns into
    // the test body or the test runner.
    if (child == 0) _exit(writepastlimit(dir.file("players2.ppp")));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writing child ended by signal " << WTERMSIG(status);
    // Indexed by FullDiskWrite, so the order must match the enum; entry 0 is blank because success
    // prints no message.
    const char* const outcomes[] = {"", "the limit could not be set", "the file was not opened",
                                    "the write past the limit was not refused", "closing it did not return 0",
                                    "the error text is not the one for a file too large"};
    int outcome = WEXITSTATUS(status);
    // The range check keeps an exit status from elsewhere, such as an abort handler's, from
    // indexing past the array.
    EXPECT_EQ(outcome, WROTE_AS_TOLD) << (outcome > 0 && outcome <= WRONG_REASON ? outcomes[outcome] : "unknown");

    EXPECT_EQ(readfile(dir.file("players2.ppp")), "old contents");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "players2.ppp") << "a temporary file was left behind";
}

TEST_F(Files, UnwritableTargetGivesNull) {
    // Opening for writing doesn't create missing parent folders; the caller must make them first.
    EXPECT_FALSE(OpenForWriting(dir.file("no/such/folder/settings.txt")));
    EXPECT_EQ(GetFileError(), FILE_NOFOLDER);
}

// Permissions do not stop a test run as root, so the target's place is taken by a folder.
TEST_F(Files, ARenameThatFailsIsReportedAndLeavesNoCopy) {
    // A file can't be renamed over a folder, so the open and the write succeed and the failure
    // appears only in CloseStream, with EISDIR as its reason.
    std::filesystem::create_directory(dir.file("players3.ppp"));
    TStream out = OpenForWriting(dir.file("players3.ppp"));
    ASSERT_TRUE(out);
    WriteString(out, "new contents");
    EXPECT_EQ(CloseStream(out), 0);
    EXPECT_EQ(GetFileError(), FILE_FAILED);
    EXPECT_EQ(GetFileErrorText(), std::strerror(EISDIR));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("players3.ppp")));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "players3.ppp") << "a temporary file was left behind";
    EXPECT_EQ(CloseStream(nullptr), 0);
}

// A FIFO would block the open until someone writes to it, a device may never end.
TEST_F(Files, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo(dir.file("settings.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("players1.ppp"));
    writefile(dir.file("real.txt"), "7\r\n");
    // A link is judged by what it points to, so one to a regular file is still read.
    std::filesystem::create_symlink(dir.file("real.txt"), dir.file("link.txt"));
    std::vector<std::uint8_t> bytes;
    for (const std::string& path : {dir.file("settings.txt"), dir.file("players1.ppp"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(OpenForReading(path));
        EXPECT_FALSE(plat::ReadWholeFile(path, bytes));
    }
    TStream in = OpenForReading(dir.file("link.txt"));
    EXPECT_EQ(ReadLine(in), "7");
    EXPECT_EQ(CloseStream(in), 1);
    EXPECT_TRUE(plat::ReadWholeFile(dir.file("link.txt"), bytes));
    // ReadWholeFile gives the raw bytes "7\r\n", without the line rules that made ReadLine return
    // "7".
    EXPECT_EQ(bytes.size(), 3u);
}

TEST_F(Files, FoldersAreMadeWholeWithOwnerOnlyAccess) {
    std::string deep = dir.file("quillmarsh/Morvandel-v-0-1-0");
    EXPECT_EQ(OpenDirectory(deep), 0);
    // Neither folder level exists yet, so this one call has to make both, and the trailing
    // backslash must not become part of the name.
    MakeDirectory(deep + "\\", 1);
    EXPECT_NE(OpenDirectory(deep), 0);
    struct stat info;
    ASSERT_EQ(stat(deep.c_str(), &info), 0);
    // The mask drops the file-type bits and leaves the permissions: all for the owner, none for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(OpenDirectory(dir.file("quillmarsh\\Morvandel-v-0-1-0\\")), 1);
}

struct PathCase {
    const char* given;
    const char* resolved;  // "@" stands for the base folder
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its path; without
// it the struct would print as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.given; }

class PathRules : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRules, Resolve) {
    SetBaseFolder("/opt/game");
    std::string expected = GetParam().resolved;
    // "@icon32.ico" becomes "/opt/game/icon32.ico"; expected paths that start with a slash are
    // compared as they stand.
    if (expected[0] == '@') expected = "/opt/game/" + expected.substr(1);
    EXPECT_EQ(plat::ResolvePath(GetParam().given), expected);
}

// A relative path is lowercased, its backslashes become slashes, runs of separators shrink to one,
// and it is put under the base folder. An absolute path only has its separators changed: the case
// of "/home/Anna/Data" must survive, since it names a real folder on a case-sensitive system.
INSTANTIATE_TEST_SUITE_P(
    Files, PathRules,
    ::testing::Values(PathCase{"data\\UI\\cursor.png", "@data/ui/cursor.png"},
                      PathCase{"data\\/texts/ftext.png", "@data/texts/ftext.png"},
                      PathCase{"DATA\\Sound\\Click.OGG", "@data/sound/click.ogg"},
                      PathCase{"data//levelz//001.lvl", "@data/levelz/001.lvl"},
                      PathCase{"icon32.ico", "@icon32.ico"},
                      PathCase{"/home/Anna\\quillmarsh\\Morvandel-v-0-1-0\\settings.txt",
                               "/home/Anna/quillmarsh/Morvandel-v-0-1-0/settings.txt"},
                      PathCase{"/home/Anna/Data/X.png", "/home/Anna/Data/X.png"}));

TEST(UserFolder, FollowsXdgThenHome) {
    // The trailing slash is dropped, so callers can add their own separator.
    setenv("XDG_DATA_HOME", "/srv/xdg/", 1);
    EXPECT_EQ(SHGetPathFromIDList(SHGetSpecialFolderLocation(0, 26)), "/srv/xdg");

    // A relative XDG_DATA_HOME counts as unset, and the folder comes from HOME instead.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/anna", 1);
    EXPECT_EQ(SHGetPathFromIDList(SHGetSpecialFolderLocation(0, 26)), "/home/anna/.local/share");

    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // With neither variable set there is no location, and the path of a null location is empty
    // text.
    EXPECT_FALSE(SHGetSpecialFolderLocation(0, 26));
    EXPECT_EQ(SHGetPathFromIDList(nullptr), "");
}

}  // namespace
