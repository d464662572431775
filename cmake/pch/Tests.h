// GoogleTest, precompiled for the test programs (see cmake/Precompiled.cmake).
#include <gtest/gtest.h>
