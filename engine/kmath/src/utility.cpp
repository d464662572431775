#include "kmath/src/utility.h"

kmScalar kmSquare(kmScalar x) { return x * x; }

kmScalar kmDegreesToRadians(kmScalar degrees) { return degrees * 0.017453f; }
