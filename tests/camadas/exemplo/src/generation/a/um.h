#pragma once
#include "generation/b/dois.h"
