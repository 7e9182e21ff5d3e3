#include "toolkit/System.h"
