// A generated source of the bottom layer that includes a header of the layer
// above it: the include check reads a subsystem's generated/ folder too.
#include "shell/High.h"
