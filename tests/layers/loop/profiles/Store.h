#pragma once
#include "macros/Library.h"
