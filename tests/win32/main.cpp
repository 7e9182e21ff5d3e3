// The Windows build's tests under Wine, by subject in the files beside this one.

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>
