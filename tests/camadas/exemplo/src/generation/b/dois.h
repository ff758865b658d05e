#pragma once
#include "generation/a/um.h"
