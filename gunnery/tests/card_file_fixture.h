// Moved to gunnery/testing/card_file_fixture.h; kept while a test still
// includes it from here.
#pragma once

#include "gunnery/testing/card_file_fixture.h"
