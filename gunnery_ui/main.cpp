// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Broadside: deals the gunnery cards of the Vantor naval wargame.
#include "gunnery_ui/startup.h"

int main(int argc, char* argv[]) {
  return vantor::RunProgram(argc, argv, vantor::kBroadsideProgram);
}
