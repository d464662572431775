#pragma once

#include "kmath/src/utility.h"
#include "kmath/src/vec3.h"
#include "kmath/src/vec4.h"
#include "kmath/src/mat4.h"
#include "kmath/src/GL/mat4stack.h"
#include "kmath/src/GL/matrix.h"
