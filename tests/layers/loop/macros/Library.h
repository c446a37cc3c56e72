#pragma once
#include "profiles/Store.h"
