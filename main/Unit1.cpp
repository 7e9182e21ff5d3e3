#include "main/Unit1.h"
