// tarn: brings free-form BASIC source into the layout vorn reads.
// The executable only forwards to the library.
#include <iostream>
#include <string>
#include <vector>

#include "run_tarn.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tarn::runTarn(arguments, std::cout, std::cerr);
}
