#pragma once

// Functions the server's switch table can turn off for a platform and a bundle version.
namespace FunctionSwitch {

const int kBeauty = 1;

// The switch table says the function is off for this platform and this bundle's version.
bool isDisabled(int systemId);

}  // namespace FunctionSwitch
