#include "PackagePage.h"

#include "ListPageSupport.h"

using namespace engine;

PackagePage* PackagePage::create() { return ListPageSupport::create<PackagePage>(); }

CCScene* PackagePage::scene() { return ListPageSupport::scene<PackagePage>("PackagePage"); }
