// The one way this module reaches OpenGL: libepoxy resolves the entry points of
// whatever context is current.
#pragma once

#include <epoxy/gl.h>
