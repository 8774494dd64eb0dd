// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Helmplot: rolls the battle movement display results of the Vantor naval
// wargame.
#include "movement_ui/startup.h"

int main(int argc, char* argv[]) {
  return vantor::RunProgram(argc, argv, vantor::kHelmplotProgram);
}
