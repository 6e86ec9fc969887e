// A work file belongs to the run that holds its flock. Runs started in the
// same second in one directory therefore never share one: a run that finds
// the preferred name taken by a live run takes "tmp-MM-SS-k.vrt" instead,
// and only unlocked work files are stale.
#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/line_reader.h"
#include "core/messages.h"
#include "core/translator.h"

extern char** environ;

namespace vorn {

// 'tmp-??-??.vrt', and the same with "-k" before ".vrt".
static bool isWorkFileName(const char* name) {
  std::size_t n = std::strlen(name);
  if (n < 13 || std::strncmp(name, "tmp-", 4) != 0 || name[6] != '-') return false;
  if (std::strcmp(name + n - 4, ".vrt") != 0) return false;
  if (n == 13) return true;
  if (name[9] != '-' || n == 14) return false;
  for (std::size_t i = 10; i < n - 4; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

static bool sameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

static void removeIfStale(const char* name) {
  struct stat st;
  if (lstat(name, &st) != 0 || S_ISDIR(st.st_mode)) return;
  if (!S_ISREG(st.st_mode)) {
    unlink(name);  // a link or other entry, never followed
    return;
  }
  int fd = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held, now;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
      lstat(name, &now) == 0 && sameInode(held, now))
    unlink(name);
  close(fd);
}

void removeStaleWorkFiles() {
  DIR* dir = opendir(".");
  if (!dir) return;
  std::vector<std::string> names;
  while (struct dirent* e = readdir(dir))
    if (isWorkFileName(e->d_name)) names.push_back(e->d_name);
  closedir(dir);
  for (const std::string& n : names) removeIfStale(n.c_str());
}

// Creates `name` exclusively and locks it; -1 when the name is taken.
static int createLocked(Translator& t, const std::string& name) {
  for (;;) {
    int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) return -1;
      cantOpen(t, name);
    }
    flock(fd, LOCK_EX);
    // A cleaner may have taken the new file for stale before the lock.
    struct stat held, now;
    if (fstat(fd, &held) == 0 && lstat(name.c_str(), &now) == 0 && sameInode(held, now))
      return fd;
    close(fd);
  }
}

std::FILE* createWorkFile(Translator& t) {
  releaseWorkFile(t);
  for (int k = 0; k < 10000; ++k) {
    std::string name = t.workFileStem;
    if (k) name += '-' + std::to_string(k);
    name += ".vrt";
    int fd = createLocked(t, name);
    if (fd < 0) continue;
    t.workFileName = name;
    t.workFileLock = fd;
    return rewriteWorkFile(t);
  }
  cantOpen(t, t.workFileStem + ".vrt");
}

std::FILE* rewriteWorkFile(Translator& t) {
  int fd = dup(t.workFileLock);
  std::FILE* f = fd >= 0 && ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0
                     ? fdopen(fd, "w")
                     : nullptr;
  if (!f) {
    if (fd >= 0) close(fd);
    cantOpen(t, t.workFileName);
  }
  std::setvbuf(f, nullptr, _IOFBF, kStreamBuffer);
  return f;
}

void releaseWorkFile(Translator& t) {
  if (t.workFileLock >= 0) close(t.workFileLock);
  t.workFileLock = -1;
}

std::FILE* createBeside(Translator& t, const std::string& name, std::string& created) {
  created = name + ".XXXXXX";
  int fd = mkstemp(created.data());
  if (fd < 0) cantOpen(t, name);
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  std::FILE* f = fdopen(fd, "w");
  if (!f) {
    close(fd);
    unlink(created.c_str());
    cantOpen(t, name);
  }
  return f;
}

// Copies `from` into a new file beside `to` and renames that over `to`,
// for a move across file systems.
static bool copyFile(Translator& t, const std::string& from, const std::string& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  std::string created;
  std::FILE* out = createBeside(t, to, created);
  bool ok = true;
  char buf[65536];
  std::size_t n;
  while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
    ok = std::fwrite(buf, 1, n, out) == n;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  ok = ok && std::rename(created.c_str(), to.c_str()) == 0;
  if (!ok) unlink(created.c_str());
  return ok && unlink(from.c_str()) == 0;
}

// rename replaces a link named like the output; it never writes through it.
void moveWorkFileToOutput(Translator& t) {
  bool ok = std::rename(t.workFileName.c_str(), t.outputName.c_str()) == 0;
  int error = errno;
  if (!ok && error == EXDEV) ok = copyFile(t, t.workFileName, t.outputName);
  releaseWorkFile(t);
  if (!ok)
    fatalErr(t, 1, "vorn: can't replace " + t.outputName + " with " + t.workFileName +
                       ": " + std::strerror(error));
  t.outputReplaced = true;
}

void removeFilesOfFailedRun(Translator& t) {
  // A run stopped inside a SUB written aside has two streams open.
  if (t.mainOutput) {
    t.output = t.mainOutput;
    t.mainOutput = nullptr;
  }
  if (t.procOutput) {
    std::fclose(t.procOutput);
    t.procOutput = nullptr;
  }
  if (t.output) {
    std::fclose(t.output);
    t.output = nullptr;
  }
  if (!t.bodyName.empty()) unlink(t.bodyName.c_str());
  if (t.workFileLock >= 0) {
    unlink(t.workFileName.c_str());
    releaseWorkFile(t);
  }
  if (t.outputReplaced) unlink(t.outputName.c_str());
  if (t.preprocessed) unlink(t.preprocessedName.c_str());
}

bool isSpecialFile(const std::string& name) {
  struct stat st;
  return lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sameInode(sa, sb);
}

std::string executableDir(const char* argv0) {
  std::string path(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n > 0 && static_cast<std::size_t>(n) < path.size()) path.resize(static_cast<std::size_t>(n));
  else path = argv0 ? argv0 : "";
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash ? slash : 1);
}

bool isExecutableFile(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(name.c_str(), X_OK) == 0;
}

int runProgram(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vorn
