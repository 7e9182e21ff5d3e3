// An application unit as far as the build is concerned: linked to glyphane_app alone. It sees
// every public header of the layers it builds on; with GLYPHANE_REACHED_HEADER it also asks
// for that Qt header, which it must not find.

#include "PublicHeaders.h"

#ifdef GLYPHANE_REACHED_HEADER
#include GLYPHANE_REACHED_HEADER
#endif

int main() { return 0; }
