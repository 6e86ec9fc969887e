// vorn: QuickBASIC to C translator. The executable only forwards to the library.
#include "core/files.h"
#include "driver/entry.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vorn::runVorn(args, stdout, stderr, vorn::executableDir(argv[0]));
}
