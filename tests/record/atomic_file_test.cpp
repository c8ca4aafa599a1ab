#include "record/atomic_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_size_limit.h"

namespace fs = std::filesystem;

// While it is above 0, each write to a file other than the standard streams
// writes nothing and returns 0, counting down: so a file system may answer
// that is in trouble. Once it reaches 0 writes write again, so that a writer
// that asked for ever ends all the same, with its file written.
static std::atomic<int> emptyWrites{0};

// This program's write(), for the writer's calls and the C++ library's alike.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
  if (fd > STDERR_FILENO && size > 0) {
    int left = emptyWrites.load();
    while (left > 0 && !emptyWrites.compare_exchange_weak(left, left - 1)) {
    }
    if (left > 0) return 0;
  }
  return ::syscall(SYS_write, fd, data, size);
}

namespace {

class AtomicFile : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/kavanto-atomic-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  fs::path path(const std::string& name) const { return dir_ / name; }

  static void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static unsigned modeOf(const fs::path& file) {
    struct stat info;
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
  }
  // Names in the folder other than those given.
  std::vector<std::string> strayFiles(std::initializer_list<std::string> expected) const {
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
    }
    return stray;
  }

  fs::path dir_;
};

TEST_F(AtomicFile, NewFileGetsTheTextAndTheModeTheUmaskLeaves) {
  const mode_t mask = ::umask(027);
  const std::error_code written = replaceFileAtomically(path("neu.txt"), "Inhalt\n");
  ::umask(mask);
  ASSERT_FALSE(written) << written.message();
  EXPECT_EQ(read(path("neu.txt")), "Inhalt\n");
  EXPECT_EQ(modeOf(path("neu.txt")), 0640u);
  EXPECT_TRUE(strayFiles({"neu.txt"}).empty());
}

TEST_F(AtomicFile, ReplacesAnOlderFileWholeAndKeepsItsPermissions) {
  write(path("alt.txt"), "alter Inhalt, länger als der neue");
  ASSERT_EQ(::chmod(path("alt.txt").c_str(), 0604), 0);
  // A reader that has the old file open keeps reading the old file: the new
  // one is a different file renamed into place, not the old one rewritten.
  std::ifstream reader(path("alt.txt"), std::ios::binary);
  ASSERT_FALSE(replaceFileAtomically(path("alt.txt"), "neu"));
  std::stringstream seen;
  seen << reader.rdbuf();
  EXPECT_EQ(seen.str(), "alter Inhalt, länger als der neue");
  EXPECT_EQ(read(path("alt.txt")), "neu");
  EXPECT_EQ(modeOf(path("alt.txt")), 0604u);
  EXPECT_TRUE(strayFiles({"alt.txt"}).empty());
}

TEST_F(AtomicFile, ThroughALinkWritesTheFileItNames) {
  write(path("ziel.txt"), "alt");
  ASSERT_EQ(::chmod(path("ziel.txt").c_str(), 0600), 0);
  fs::create_symlink("ziel.txt", path("link.txt"));
  ASSERT_FALSE(replaceFileAtomically(path("link.txt"), "neu"));
  EXPECT_TRUE(fs::is_symlink(path("link.txt")));
  EXPECT_EQ(read(path("ziel.txt")), "neu");
  EXPECT_EQ(modeOf(path("ziel.txt")), 0600u);
  EXPECT_TRUE(strayFiles({"ziel.txt", "link.txt"}).empty());
}

TEST_F(AtomicFile, ALinkThatNamesNothingYetStaysALink) {
  fs::create_symlink("ziel.txt", path("link.txt"));
  ASSERT_FALSE(replaceFileAtomically(path("link.txt"), "neu"));
  EXPECT_TRUE(fs::is_symlink(path("link.txt")));
  EXPECT_EQ(read(path("ziel.txt")), "neu");
  // A chain of links ends at the same file.
  fs::create_symlink("link.txt", path("kette.txt"));
  ASSERT_FALSE(replaceFileAtomically(path("kette.txt"), "neuer"));
  EXPECT_TRUE(fs::is_symlink(path("kette.txt")));
  EXPECT_EQ(read(path("ziel.txt")), "neuer");
  EXPECT_TRUE(strayFiles({"ziel.txt", "link.txt", "kette.txt"}).empty());
}

TEST_F(AtomicFile, ALinkThatCannotBeWrittenThroughIsKept) {
  fs::create_symlink("fehlt/ziel.txt", path("ohne-ordner.txt"));
  fs::create_symlink("schleife.txt", path("schleife.txt"));
  EXPECT_EQ(replaceFileAtomically(path("ohne-ordner.txt"), "neu").value(), ENOENT);
  EXPECT_EQ(replaceFileAtomically(path("schleife.txt"), "neu").value(), ELOOP);
  EXPECT_TRUE(fs::is_symlink(path("ohne-ordner.txt")));
  EXPECT_TRUE(fs::is_symlink(path("schleife.txt")));
  EXPECT_TRUE(strayFiles({"ohne-ordner.txt", "schleife.txt"}).empty());
}

TEST_F(AtomicFile, AWriterKilledMidwayLeavesNothingALaterOneKeeps) {
  write(path("alt.txt"), "alt");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The size limit's signal ends the writer in the middle of its write.
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small = {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    replaceFileAtomically(path("alt.txt"), std::string(1 << 20, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  EXPECT_EQ(read(path("alt.txt")), "alt");
  // Where the file system keeps a file unnamed until it is complete there
  // is nothing left at all; elsewhere the next save of the same file
  // removes what the killed one left.
  ASSERT_FALSE(replaceFileAtomically(path("alt.txt"), "neu"));
  EXPECT_EQ(read(path("alt.txt")), "neu");
  EXPECT_TRUE(strayFiles({"alt.txt"}).empty());
}

TEST_F(AtomicFile, TemporariesOfOthersAndOfLiveWritersAreKept) {
  write(path("alt.txt"), "alt");
  // Ours, but its writer still runs (it holds the lock); and a name we never make.
  write(path(".alt.txt.1.2.tmp"), "halb");
  const int held = ::open(path(".alt.txt.1.2.tmp").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  write(path(".alt.txt.fremd.tmp"), "fremd");
  write(path(".alt.txt.3.4.tmp"), "verwaist");
  ASSERT_FALSE(replaceFileAtomically(path("alt.txt"), "neu"));
  ::close(held);
  EXPECT_EQ(read(path(".alt.txt.1.2.tmp")), "halb");
  EXPECT_EQ(read(path(".alt.txt.fremd.tmp")), "fremd");
  EXPECT_EQ(strayFiles({"alt.txt", ".alt.txt.1.2.tmp", ".alt.txt.fremd.tmp"}),
            std::vector<std::string>{});
}

TEST_F(AtomicFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  write(path("alt.txt"), "(;SZ[9];B[aa])");
  std::error_code written;
  {
    const FileSizeLimit limit(16);
    written = replaceFileAtomically(path("alt.txt"), std::string(100, 'x'));
  }
  EXPECT_EQ(written.value(), EFBIG);
  EXPECT_EQ(read(path("alt.txt")), "(;SZ[9];B[aa])");
  EXPECT_TRUE(strayFiles({"alt.txt"}).empty());
}

// A write that writes nothing and reports no error would be asked again for
// ever: the save fails instead, and the old file stays.
TEST_F(AtomicFile, AWriteThatWritesNothingFailsTheSave) {
  write(path("alt.txt"), "(;SZ[9];B[aa])");
  constexpr int tries = 1000;
  emptyWrites = tries;
  const std::error_code written = replaceFileAtomically(path("alt.txt"), "(;SZ[9];B[bb])");
  const int left = emptyWrites.exchange(0);
  EXPECT_LT(left, tries) << "the writer's write() was not this program's";
  EXPECT_EQ(written.value(), EIO);
  EXPECT_EQ(read(path("alt.txt")), "(;SZ[9];B[aa])");
  EXPECT_TRUE(strayFiles({"alt.txt"}).empty());
}

// A real full disk: a 64 KB file system of the test's own, in a child with
// a mount namespace of its own (skipped where none may be made).
TEST_F(AtomicFile, FullDiskKeepsTheOldFileAndLeavesNoTemporary) {
  enum Result { ok = 0, noNamespace = 77, wrongError, oldFileChanged, temporaryLeft };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      ::_exit(noNamespace);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0)
      ::_exit(noNamespace);
    const std::string old(20000, 'a');
    write(path("alt.sgf"), old);
    if (read(path("alt.sgf")) != old) ::_exit(noNamespace);
    const std::error_code written = replaceFileAtomically(path("alt.sgf"), std::string(60000, 'b'));
    if (written.value() != ENOSPC) ::_exit(wrongError);
    if (read(path("alt.sgf")) != old) ::_exit(oldFileChanged);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
      entries += entry.path().filename() == "alt.sgf" ? 0 : 1;
    ::_exit(entries == 0 ? ok : temporaryLeft);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == noNamespace) GTEST_SKIP() << "no mount namespace of our own here";
  EXPECT_EQ(WEXITSTATUS(status), ok) << "wrongError 78, oldFileChanged 79, temporaryLeft 80";
}

TEST_F(AtomicFile, RefusalsNameTheCauseAndTouchNothing) {
  fs::create_directory(path("ordner"));
  write(path("datei"), "alt");
  struct Case {
    fs::path target;
    int error;
  };
  const Case cases[] = {
      {"", ENOENT},
      {path("fehlt/x.txt"), ENOENT},
      {path("ordner"), EISDIR},
      {path("datei/x.txt"), ENOTDIR},
  };
  for (const Case& c : cases) EXPECT_EQ(replaceFileAtomically(c.target, "neu").value(), c.error) << c.target;
  EXPECT_TRUE(fs::is_empty(path("ordner")));
  EXPECT_EQ(read(path("datei")), "alt");
  EXPECT_TRUE(strayFiles({"ordner", "datei"}).empty());
}

// Replacing a pipe, a device or a socket by a regular file would break
// whatever uses it, and a write-protected file is protected from us too:
// each is refused before anything is written, and stays as it was.
TEST_F(AtomicFile, RefusesWhatIsNotARegularFileAndWhatTheUserMayNotWrite) {
  ASSERT_EQ(::mkfifo(path("rohr").c_str(), 0600), 0);
  fs::create_symlink("rohr", path("zum-rohr"));
  struct Case {
    fs::path target;
    int error;
  };
  std::vector<Case> cases = {{path("rohr"), EINVAL}, {path("zum-rohr"), EINVAL}};
  // A device node of the test's own (the null device's numbers), never a
  // real one: a writer that fails here would replace it. Only root makes one.
  if (::mknod(path("geraet").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
    cases.push_back({path("geraet"), EINVAL});
  for (const Case& c : cases) {
    struct stat before;
    ASSERT_EQ(::stat(c.target.c_str(), &before), 0) << c.target;
    EXPECT_EQ(replaceFileAtomically(c.target, "neu").value(), c.error) << c.target;
    struct stat after;
    ASSERT_EQ(::stat(c.target.c_str(), &after), 0) << c.target;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.target;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.target;
  }
  EXPECT_TRUE(fs::is_symlink(path("zum-rohr")));
  EXPECT_TRUE(strayFiles({"rohr", "zum-rohr", "geraet"}).empty());
}

// Whether the user may write a file is the user's, not the folder's: an
// ordinary user (a child that drops root's rights, where the test runs as
// root) may not replace a write-protected file in a folder of its own.
TEST_F(AtomicFile, AWriteProtectedFileIsRefusedToAnOrdinaryUser) {
  constexpr uid_t nobody = 65534;
  write(path("geschuetzt.sgf"), "alt");
  ASSERT_EQ(::chmod(path("geschuetzt.sgf").c_str(), 0444), 0);
  enum Result { refused = 0, noOtherUser = 77, written, wrongError };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::chown(dir_.c_str(), nobody, nobody) != 0 ||
                             ::chown(path("geschuetzt.sgf").c_str(), nobody, nobody) != 0 ||
                             ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      ::_exit(noOtherUser);
    const std::error_code e = replaceFileAtomically(path("geschuetzt.sgf"), "neu");
    ::_exit(!e ? written : e.value() == EACCES ? refused : wrongError);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == noOtherUser) GTEST_SKIP() << "no other user to become here";
  EXPECT_EQ(WEXITSTATUS(status), refused) << "written 78, wrongError 79";
  EXPECT_EQ(read(path("geschuetzt.sgf")), "alt");
  EXPECT_EQ(modeOf(path("geschuetzt.sgf")), 0444u);
  EXPECT_TRUE(strayFiles({"geschuetzt.sgf"}).empty());
}

// The kernel's rule for links in a sticky folder anyone may write into:
// only the user's own links and the folder owner's are followed.
TEST(FollowLinkRule, InASharedStickyFolderOnlyTheUsersAndTheOwnersLinks) {
  constexpr uid_t user = 1000, owner = 0, other = 1001;
  struct Case {
    uid_t linkOwner;
    mode_t folderMode;
    bool followed;
  };
  const Case cases[] = {
      {user, 01777, true}, {owner, 01777, true}, {other, 01777, false},
      {other, 0777, true}, {other, 01775, true}, {other, 01755, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mayFollowLink(c.linkOwner, owner, S_IFDIR | c.folderMode, user), c.followed)
        << c.linkOwner << " " << std::oct << c.folderMode;
}

// Another user's link in a shared folder, pointing at a private file, is not
// followed; the folder owner's is. Setting either up takes root.
TEST_F(AtomicFile, AnotherUsersLinkInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  constexpr uid_t other = 12345;
  const fs::path shared = path("geteilt");
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  write(path("privat.sgf"), "geheim");
  fs::create_symlink(path("privat.sgf"), shared / "falle.sgf");
  ASSERT_EQ(::lchown((shared / "falle.sgf").c_str(), other, other), 0);
  EXPECT_EQ(replaceFileAtomically(shared / "falle.sgf", "überschrieben").value(), ENOLINK);
  EXPECT_EQ(read(path("privat.sgf")), "geheim");
  EXPECT_TRUE(fs::is_symlink(shared / "falle.sgf"));
  // The same link is the folder owner's once the folder is that user's.
  ASSERT_EQ(::chown(shared.c_str(), other, other), 0);
  EXPECT_FALSE(replaceFileAtomically(shared / "falle.sgf", "neu"));
  EXPECT_EQ(read(path("privat.sgf")), "neu");
}

// The same rule for a link on the way to the file: another user's link to a
// folder, named in the path or reached through a link of the user's own.
TEST_F(AtomicFile, AnotherUsersLinkToAFolderOnTheWayIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  constexpr uid_t other = 12345;
  const fs::path shared = path("geteilt");
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  fs::create_directory(path("privat"));
  fs::create_symlink(path("privat"), shared / "falle");
  ASSERT_EQ(::lchown((shared / "falle").c_str(), other, other), 0);
  fs::create_symlink(shared / "falle", path("mein"));
  fs::create_symlink("geteilt/../geteilt/falle", path("relativ"));
  for (const fs::path& through : {shared / "falle", path("mein"), path("relativ")}) {
    EXPECT_EQ(replaceFileAtomically(through / "partie.sgf", "fremd").value(), ENOLINK) << through;
    EXPECT_FALSE(fs::exists(path("privat") / "partie.sgf")) << through;
  }
  // The folder owner's link is followed.
  ASSERT_EQ(::chown(shared.c_str(), other, other), 0);
  EXPECT_FALSE(replaceFileAtomically(path("mein") / "partie.sgf", "eigen"));
  EXPECT_EQ(read(path("privat") / "partie.sgf"), "eigen");
}

TEST_F(AtomicFile, ReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  write(path("alt.txt"), "alt");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(replaceFileAtomically(path("alt.txt"), "neu").value(), EACCES);
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(read(path("alt.txt")), "alt");
  EXPECT_TRUE(strayFiles({"alt.txt"}).empty());
}

}  // namespace
