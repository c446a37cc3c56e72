#pragma once
// How hidapi's interfaces are listed and named differs per platform; the backend's handles do
// not. One implementation is built per platform (HidapiInterfacesLinux.cpp,
// HidapiInterfacesWin32.cpp).

#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace tarnholt {

// Every interface (every top-level collection of one) with a path that carries "mi_NN" and
// "colNN". hidapi is initialised.
std::vector<HidDeviceInfo> listHidapiInterfaces();

// The path hidapi opens for a path listHidapiInterfaces() gave (or a native one).
std::string hidapiOpenPath(const std::string& path);

}  // namespace tarnholt
