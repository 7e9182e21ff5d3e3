// The toolkit's contract, one suite for both backends: compiled by each build and run with
// the same case names, natively against Qt and under Wine against Win32, so that a case that
// holds on one backend and fails on the other shows at once.

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "toolkit/Forms.h"

int main(int argc, char** argv) {
  Application->Initialize();
  doctest::Context context(argc, argv);
  return context.run();
}
